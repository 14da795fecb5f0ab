#pragma once
#include <functional>
#include <string>

#include "engine/anim/AnimationValue.h"

namespace Engine {

class GameObject;

// The properties that clip curves can animate, by name, and how a sampled value reaches the object.
// Built in: "position" (local position), "scale" (local scale), "rotation" (local rotation about z, degrees),
// "active" (the object's own active flag). Modules with something animatable register it here ("color",
// "alpha" and "sprite" belong to the sprite renderer).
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
