#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class RectTransform;

// Clips the widgets below it to its own rectangle, in drawing and in hit tests: a part of a child outside the
// rectangle is neither drawn nor touchable (a scroll view's viewport). Masks nest (the overlap applies). The
// object's own graphics are not clipped by it. Works on the axis-aligned bounds of the rectangle in the world.
class RectMask2D : public Component {
public:
    // The rectangle's bounds in world units.
    Rect WorldRect() const;
    // True when the screen point lies inside every live mask above the component (its own object's mask
    // excluded for its own graphics, included for children).
    static bool PassesMasks(const Component* component, Vector2 screenPos, const Camera* eventCamera);
};

}  // namespace Engine
