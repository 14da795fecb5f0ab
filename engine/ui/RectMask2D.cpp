/*
 * Turns a mask's rectangle into world bounds and tests screen points against the masks above a
 * component. The walk starts at the parent, so a mask on the component's own object is not
 * consulted, and it stops at the first mask that excludes the point.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/input/ScreenSpace.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Rect RectMask2D::WorldRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (!rt) return {};
    Vector3 c[4];
    rt->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Takes all four corners because of rotation: a 100 x 100 square turned by 45 degrees gives
    // bounds about 141 wide.
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool RectMask2D::PassesMasks(const Component* component, Vector2 screenPos, const Camera* eventCamera) {
    const Transform* start = component ? component->transform()->parent() : nullptr;
    bool converted = false;
    Vector3 world;
    for (const Transform* t = start; t; t = t->parent()) {
        for (const RectMask2D* mask : t->gameObject()->GetComponents<RectMask2D>()) {
            if (!mask->isActiveAndEnabled()) continue;
            // Converted at most once, and only if an enabled mask is met.
            if (!converted) {
                world = ScreenSpace::ScreenToWorld(screenPos, eventCamera);
                converted = true;
            }
            const Rect r = mask->WorldRect();
            // Points exactly on an edge count as inside.
            if (world.x < r.xMin() || world.x > r.xMax() || world.y < r.yMin() || world.y > r.yMax()) return false;
        }
    }
    return true;
}

}  // namespace Engine
