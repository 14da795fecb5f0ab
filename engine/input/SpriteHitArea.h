#pragma once
#include "engine/input/IRaycastTarget.h"
#include "engine/scene/Component.h"

namespace Engine {

// Makes the sprite drawn by the SpriteRenderer on the same object a pointer target: the hit area is the drawn
// quad (rotation and scale included) and the sort key is the renderer's sorting layer and order, so the sprite
// that is drawn on top is the one that is hit.
class SpriteHitArea : public Component, public IRaycastTarget {
public:
    // Hit testing on or off (on by default).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // True when the screen point lies inside the sprite's drawn quad (edges included); false without a sprite.
    bool HitTest(Vector2 screenPos, const Camera* eventCamera) const override;
    RaycastSortKey SortKey() const override;
    bool IsRaycastEnabled() const override { return _raycastTarget; }

protected:
    void Awake() override;

private:
    bool _raycastTarget = true;
};

}  // namespace Engine
