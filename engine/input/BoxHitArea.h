#pragma once
#include <cstdint>
#include <string>

#include "engine/input/IRaycastTarget.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {

// A rectangular hit area that needs no renderer: a size centred on the object's transform (plus an offset), in
// the object's local units, so that it moves, scales and turns with the object (with scale 1 the size is in world
// units). Its sorting layer and order decide which of overlapping targets is on top (RaycastSortKey).
class BoxHitArea : public Component, public IRaycastTarget {
public:
    // Width and height in local units (1 × 1 by default); a negative side counts as 0.
    Vector2 size() const { return _size; }
    void SetSize(Vector2 value) { _size = value; }
    // Centre of the area relative to the transform's origin, in local units.
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 value) { _offset = value; }
    // The sorting layer's place in the layer list (0 "Default", then "UI", "UITop").
    int32_t sortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int32_t value) { _sortingLayer = value; }
    // The same by the layer's name ("Default", "UI", "UITop"); an unknown name counts as "Default".
    void SetSortingLayerName(const std::string& name);
    // Order in layer; higher is on top.
    int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t value) { _sortingOrder = value; }
    // Hit testing on or off (on by default).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // True when the screen point, taken into the object's local space, lies in the rectangle (edges included).
    bool HitTest(Vector2 screenPos, const Camera* eventCamera) const override;
    RaycastSortKey SortKey() const override { return {_sortingLayer, _sortingOrder, 0}; }
    bool IsRaycastEnabled() const override { return _raycastTarget; }

protected:
    void Awake() override;

private:
    Vector2 _size = Vector2::one();
    Vector2 _offset;
    int32_t _sortingLayer = 0;
    int32_t _sortingOrder = 0;
    bool _raycastTarget = true;
};

}  // namespace Engine
