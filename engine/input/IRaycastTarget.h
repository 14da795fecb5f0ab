#pragma once
#include "engine/input/RaycastSortKey.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Camera;

// Mix-in of a component that pointers can hit (a hit area, a sprite's bounds, a canvas graphic). The event system
// asks every live component of the scene that implements it; the hit with the greatest SortKey wins, and the
// component's object becomes the pointer's target. Components that are disabled, on inactive objects or being
// destroyed are never asked.
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    // True when the screen point (pixels from the bottom-left, y up) is on the target. eventCamera is the camera
    // the pointer is seen through; nullptr means the main camera (see ScreenSpace).
    virtual bool HitTest(Vector2 screenPos, const Camera* eventCamera) const = 0;
    // The target's place in the draw order.
    virtual RaycastSortKey SortKey() const = 0;
    // False to take the target out of hit testing without disabling it.
    virtual bool IsRaycastEnabled() const { return true; }
};

}  // namespace Engine
