#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Engine {

// The transform of a canvas widget: a rectangle placed in its parent's rectangle by anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own rectangle, the point at the local position), a size
// difference to the anchored area and a position of the pivot relative to the anchors' reference point, all in
// canvas units. A parent that is not a rect transform counts as a zero-size rectangle at its origin.
//
// The local position stays the one truth of where the object is (tweens and clips that move the transform keep
// working); the anchored position is read from it through the anchors' reference point, which is refreshed from
// the parent's rectangle whenever the rect transform is read or changed. So a page that reads a bar's size in
// Init, before any frame, gets the laid-out value, and resizing a parent re-lays out its whole subtree.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    // Sets both anchors at once (one re-layout).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    // The size minus the anchored area's size (the plain size when both anchors meet).
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The pivot's position relative to the anchors' reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The same with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local units around the pivot (x, y its lower-left corner).
    Rect rect() const;
    // The corners in the world: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&out)[4]) const;
    // The corners in local units, in the same order.
    void GetLocalCorners(Vector3 (&out)[4]) const;
    // Makes the size along an axis equal to size, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the parent: anchors (0, 0)–(1, 1), pivot (0.5, 0.5), size difference and position (0, 0).
    void Stretch();

    // The rectangle of the parent this one is laid out in (zero-size when the parent is not a rect transform).
    Rect ParentRect() const;
    // Brings the local position in line with the parent's current rectangle (done by every read; exposed for the
    // canvas, which lays out its subtree before drawing).
    void Refresh() const;
    // Refreshes this transform and every rect transform below it.
    void RefreshSubtree() const;

protected:
    void OnTransformParentChanged() override;

private:
    Vector2 ComputeReference() const;
    // After a change of anchors, pivot or size: move by the new reference point and lay out the children.
    void Changed();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    // The anchors' reference point (parent local units) the local position was last laid out against.
    mutable Vector2 _reference;
};

}  // namespace Engine
