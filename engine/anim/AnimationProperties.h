#pragma once
#include <functional>
#include <string>

#include "engine/anim/AnimationValue.h"

namespace Engine {

class GameObject;

// The properties that clip curves can animate, by name, and how a sampled value reaches the object.
// Built in: "position" (local position), "scale" (local scale), "rotation" (local rotation about z, degrees),
// "active" (the object's own active flag), of the object's first sprite renderer "color", "alpha" and
// "sprite" (a content sprite reference, "Play/pfx_spark"), and of canvas widgets "anchoredPosition",
// "sizeDelta", "fillAmount", "color"/"alpha" of a graphic and "alpha" of a canvas group (see the table for the
// precedence). Modules with more to animate register it here.
class AnimationProperties {
public:
    using Apply = std::function<void(GameObject&, const AnimationValue&)>;
    struct Property {
        std::string Name;
        AnimationValueKind Kind = AnimationValueKind::Float;
        Apply Set;
    };

    // Adds or replaces a property.
    static void Register(const std::string& name, AnimationValueKind kind, Apply apply);
    // The property of that name, or nullptr.
    static const Property* Find(const std::string& name);
};

}  // namespace Engine
