#include "engine/input/BoxHitArea.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Transform.h"

namespace Engine {

void BoxHitArea::Awake() {
    EventSystem::current();  // a hit area in the scene means pointer input is wanted
}

void BoxHitArea::SetSortingLayerName(const std::string& name) { _sortingLayer = SortingLayers::ValueOf(name); }

bool BoxHitArea::HitTest(Vector2 screenPos, const Camera* eventCamera) const {
    const Vector3 world = ScreenSpace::ScreenToWorld(screenPos, eventCamera);
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;  // flattened to nothing (a view growing from 0)
    // The point in the plane of the object: only x and y matter for a flat area.
    const Vector3 local = t->InverseTransformPoint(Vector3(world.x, world.y, t->position().z));
    const float halfW = std::max(_size.x, 0.0f) * 0.5f;
    const float halfH = std::max(_size.y, 0.0f) * 0.5f;
    const float dx = local.x - _offset.x;
    const float dy = local.y - _offset.y;
    return dx >= -halfW && dx <= halfW && dy >= -halfH && dy <= halfH;
}

}  // namespace Engine
