/*
 * Derives rectangles and positions from anchors, pivot and sizeDelta within the parent's
 * rectangle. The local position is what is stored; _reference remembers the anchor point it was
 * last worked out against, and the anchored position is the difference of the two. When a parent's
 * size or an anchor changes, Refresh moves the local position along with the reference, which
 * keeps the anchored position. This happens lazily, so even const getters may move the transform.
 */
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// The rectangle and the anchors' reference point of a rect transform laid out in the parent rectangle pr.
Rect RectIn(const Rect& pr, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 pivot) {
    // The anchors take a share of the parent and sizeDelta is added to it: parent width 400,
    // anchors 0.25 to 0.75 and sizeDelta 20 give 220. The origin is the pivot, so a pivot of 0.5
    // puts x at -110.
    const float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

// Picks the point between the anchors at the pivot's fraction, in the parent's local space. With a
// parent from -200 to 200, anchors 0.25 to 0.75 and pivot 0, x is -100.
Vector2 ReferenceIn(const Rect& pr, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    const Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                    anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// Moves t by the change of its anchors' reference point and remembers the new one.
void Follow(Transform& t, Vector2& stored, Vector2 reference) {
    // If the reference goes from -100 to -150, a local x of 30 becomes -20, and the anchored x
    // stays 130.
    if (Same(reference, stored)) return;
    const Vector3 lp = t.localPosition();
    t.SetLocalPosition({lp.x + reference.x - stored.x, lp.y + reference.y - stored.y, lp.z});
    stored = reference;
}
}  // namespace

Rect RectTransform::ParentRect() const {
    // Recurses through rect() up to the first ancestor that is not a RectTransform, so the cost
    // grows with depth.
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Vector2 RectTransform::ComputeReference() const { return ReferenceIn(ParentRect(), _anchorMin, _anchorMax, _pivot); }

void RectTransform::Refresh() const {
    // Ancestors are brought up to date as well, because world positions depend on the local
    // position of each of them.
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) p->Refresh();
    Follow(*const_cast<RectTransform*>(this), _reference, ComputeReference());
}

void RectTransform::RefreshSubtree() const {
    Refresh();
    // Top down: each child is laid out in its parent's rectangle, worked out once per parent, instead of every
    // node refreshing and measuring its whole chain of ancestors again (the canvas does this every frame).
    auto layOut = [](auto& self, const RectTransform& node, const Rect& nodeRect) -> void {
        for (const Transform* child : node.children()) {
            const auto* r = dynamic_cast<const RectTransform*>(child);
            // The descent ends at a plain Transform; rect transforms below it do not depend on
            // this rectangle.
            if (!r) continue;
            Follow(*const_cast<RectTransform*>(r), r->_reference,
                   ReferenceIn(nodeRect, r->_anchorMin, r->_anchorMax, r->_pivot));
            self(self, *r, RectIn(nodeRect, r->_anchorMin, r->_anchorMax, r->_sizeDelta, r->_pivot));
        }
    };
    layOut(layOut, *this, rect());
}

void RectTransform::OnTransformParentChanged() {
    // The transform already placed the object (world position kept, or local values kept); only the reference
    // point moves to the new parent, so the anchored position is read against it from now on.
    _reference = ComputeReference();
    // The new parent may give this object another size, which moves the children's reference
    // points.
    for (const Transform* child : children()) {
        if (const auto* r = dynamic_cast<const RectTransform*>(child)) r->RefreshSubtree();
    }
}

// Must follow any change to anchors, pivot or sizeDelta: the children are laid out in this
// rectangle, so their references may have moved too.
void RectTransform::Changed() {
    Refresh();
    for (const Transform* child : children()) {
        if (const auto* r = dynamic_cast<const RectTransform*>(child)) r->RefreshSubtree();
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Refresh();
    _anchorMin = value;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Refresh();
    _anchorMax = value;
    Changed();
}

// The anchored position is kept, so the object itself moves. With a parent 400 wide, taking both
// anchors from x 0 to x 1 shifts it 400 to the right.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Refresh();
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

// When both anchors coincide the reference ignores the pivot, so the local position stays and the
// rectangle slides around it: at width 100, going from pivot 0 to 1 turns 0..100 into -100..0.
void RectTransform::SetPivot(Vector2 value) {
    Refresh();
    _pivot = value;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Refresh();
    _sizeDelta = value;
    Changed();
}

Vector2 RectTransform::anchoredPosition() const {
    Refresh();
    const Vector3 lp = localPosition();
    return {lp.x - _reference.x, lp.y - _reference.y};
}

// Needs no Changed call, as the children's references depend on this object's size and not on its
// place.
void RectTransform::SetAnchoredPosition(Vector2 value) {
    Refresh();
    SetLocalPosition({_reference.x + value.x, _reference.y + value.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    Refresh();
    SetLocalPosition({_reference.x + value.x, _reference.y + value.y, value.z});
}

// Distance of the lower-left corner from the anchorMin point; the parent's share of the size
// cancels out.
Vector2 RectTransform::offsetMin() const {
    const Vector2 a = anchoredPosition();
    return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Has to be read before _sizeDelta changes, since offsetMin is computed from it.
    const Vector2 offset = value - offsetMin();
    const Vector2 a = anchoredPosition();
    _sizeDelta = _sizeDelta - offset;
    // Shifts the pivot so that the opposite corner stays put. With sizeDelta 100, pivot 0.5 and
    // position 0, moving offsetMin from -50 to -30 gives sizeDelta 80 and position 10, and
    // offsetMax is still 50.
    SetAnchoredPosition({a.x + offset.x * (1.0f - _pivot.x), a.y + offset.y * (1.0f - _pivot.y)});
    Changed();
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 a = anchoredPosition();
    return {a.x + _sizeDelta.x * (1.0f - _pivot.x), a.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 a = anchoredPosition();
    _sizeDelta = _sizeDelta + offset;
    // Mirrors SetOffsetMin: the lower-left corner stays, so the pivot moves by its own fraction of
    // the growth.
    SetAnchoredPosition({a.x + offset.x * _pivot.x, a.y + offset.y * _pivot.y});
    Changed();
}

// Uses sizes only and no positions, so it needs no Refresh.
Rect RectTransform::rect() const { return RectIn(ParentRect(), _anchorMin, _anchorMax, _sizeDelta, _pivot); }

// Corners run lower-left, upper-left, upper-right, lower-right, relative to the pivot.
void RectTransform::GetLocalCorners(Vector3 (&out)[4]) const {
    const Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&out)[4]) const {
    // TransformPoint relies on local positions, which may still belong to an earlier parent size
    // until refreshed.
    Refresh();
    GetLocalCorners(out);
    for (Vector3& p : out) p = TransformPoint(p);
}

// Solves the size formula for sizeDelta: to be 300 wide in a parent of 400 with anchors 0 and 1,
// it becomes -100. The result holds for the parent's present size; with spread anchors the object
// still resizes with it.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRect();
    Vector2 d = _sizeDelta;
    if (axis == Axis::Horizontal) d.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
    else d.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(d);
}

// Sets the fields directly so that the subtree is refreshed for all of them together rather than
// once per setter.
void RectTransform::Stretch() {
    Refresh();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    _sizeDelta = {0, 0};
    Changed();
    // Changed keeps the old anchored position, so it has to be cleared for the rectangle to cover
    // the parent's exactly.
    SetAnchoredPosition({0, 0});
}

}  // namespace Engine
