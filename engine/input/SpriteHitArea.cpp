#include "engine/input/SpriteHitArea.h"

#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
// Which side of the edge a -> b the point p lies on (positive: left).
float Side(Vector3 a, Vector3 b, Vector3 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
}  // namespace

void SpriteHitArea::Awake() {
    EventSystem::current();  // a hit area in the scene means pointer input is wanted
}

bool SpriteHitArea::HitTest(Vector2 screenPos, const Camera* eventCamera) const {
    const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite()) return false;
    Vector3 corners[4];
    renderer->GetWorldCorners(corners);
    const Vector3 p = ScreenSpace::ScreenToWorld(screenPos, eventCamera);
    // Inside a convex quad: on the same side of all four edges (either winding; flipped sprites turn it).
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float s = Side(corners[i], corners[(i + 1) % 4], p);
        anyPositive |= s > 0.0f;
        anyNegative |= s < 0.0f;
    }
    if (anyPositive && anyNegative) return false;
    // A quad flattened to a line or point (a view growing from scale 0) is never hit.
    const float area = Side(corners[0], corners[1], corners[2]);
    return area != 0.0f;
}

RaycastSortKey SpriteHitArea::SortKey() const {
    const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    if (!renderer) return {};
    return {renderer->sortingLayerValue(), renderer->sortingOrder(), 0};
}

}  // namespace Engine
