/*
 * Moves a content rectangle inside a viewport by drag, wheel or normalized position. Drag and
 * wheel propose an anchored position, CalculateOffset tells how far it must be pushed back, and
 * SetContentAnchoredPosition applies it and raises the event; LateUpdate takes the same path for
 * the glide. Bounds are compared in the viewport's local units and the result is added straight to
 * the content's anchored position, so both must share units. OnBeginDrag has to come before
 * OnDrag, which measures from the start points it records.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/ScreenSpace.h"
#include "engine/render/Render.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Falls back to the object's own transform; the result is null when that isn't a RectTransform, so
// callers check it.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* v = viewport();
    if (!v) return {};
    const Rect r = v->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

// Takes all four corners through the world into viewport space and keeps the extremes, which also
// gives an enclosing box when the content is scaled or rotated.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = _content.Get();
    const RectTransform* v = viewport();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector3& w : corners) {
        const Vector3 p = v->InverseTransformPoint(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// Tests the bounds as they would be after delta, without moving anything. With a view of 0..100,
// content at 10..310 gives -10 and content at -220..80 gives 20. Content 40 long with pivot 1 is
// sent to 60..100. A disabled axis gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || !_content.Get()) return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min = content.min + delta;
    content.max = content.max + delta;
    const Vector2 pivot = _content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const bool enabled = axis == 0 ? _horizontal : _vertical;
        if (!enabled) continue;
        const float vMin = axis == 0 ? view.min.x : view.min.y, vMax = axis == 0 ? view.max.x : view.max.y;
        const float cMin = axis == 0 ? content.min.x : content.min.y, cMax = axis == 0 ? content.max.x : content.max.y;
        const float p = axis == 0 ? pivot.x : pivot.y;
        float o = 0.0f;
        if (cMax - cMin <= vMax - vMin) {
            // Smaller than the view: it sits where its pivot puts it (a top pivot keeps it at the top).
            o = vMin + ((vMax - vMin) - (cMax - cMin)) * p - cMin;
        } else if (cMin > vMin) {
            o = vMin - cMin;
        } else if (cMax < vMax) {
            o = vMax - cMax;
        }
        (axis == 0 ? offset.x : offset.y) = o;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = _content.Get();
    if (!c) return;
    const Vector2 old = c->anchoredPosition();
    if (!_horizontal) position.x = old.x;
    if (!_vertical) position.y = old.y;
    // LateUpdate calls this every frame, so an unchanged position must stop here or listeners
    // would be called without a move. The event comes after the move so that it carries the new
    // position.
    if (position == old) return;
    c->SetAnchoredPosition(position);
    Render::MarkDirty();
    _onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    const Bounds view = ViewBounds(), content = ContentBounds();
    auto axis = [](float vMin, float vSize, float cMin, float cSize) {
        // Content that fits has nothing hidden to divide by, so the answer is only 0 or 1.
        // Otherwise a view of 0..100 over content at -50..250 gives 50 / 200 = 0.25.
        if (cSize <= vSize) return vMin > cMin ? 1.0f : 0.0f;
        return (vMin - cMin) / (cSize - vSize);
    };
    return {axis(view.min.x, view.size().x, content.min.x, content.size().x),
            axis(view.min.y, view.size().y, content.min.y, content.size().y)};
}

// Each axis is applied by itself, so one call can raise the event twice, the first time with only
// x changed.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionAxis(value.x, 0);
    SetNormalizedPositionAxis(value.y, 1);
}

// The inverse of normalizedPosition: with a view from 0 and 200 units hidden, 0.25 puts the
// content's lower edge at -50. The value isn't clamped here, and an axis closed to dragging can
// still be set.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = _content.Get();
    if (!c || !std::isfinite(value)) return;
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float vMin = axis == 0 ? view.min.x : view.min.y;
    const float hidden = axis == 0 ? content.size().x - view.size().x : content.size().y - view.size().y;
    const float cMin = axis == 0 ? content.min.x : content.min.y;
    const float target = vMin - value * hidden;
    const float move = target - cMin;
    Vector2 p = c->anchoredPosition();
    if (axis == 0)
        p.x += move;
    else
        p.y += move;
    if (std::fabs(move) < 1e-4f) return;
    c->SetAnchoredPosition(p);
    Render::MarkDirty();
    _velocity = {};
    _onValueChanged.Invoke(normalizedPosition());
}

// Measures in the viewport's space, which stays still while the content moves; in the content's
// own space each move would shift the pointer reading. The viewport's z puts the point on its
// plane.
bool ScrollRect::PointerLocal(const PointerEventData& data, Vector2& out) const {
    const RectTransform* v = viewport();
    if (!v) return false;
    const Vector3 world = ScreenSpace::ScreenToWorld(data.Position, nullptr);
    const Vector3 local = v->InverseTransformPoint({world.x, world.y, v->position().z});
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    out = {local.x, local.y};
    return true;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!isActiveAndEnabled() || !_content.Get()) return;
    // On failure _dragging stays false, so the OnDrag calls that follow are ignored.
    if (!PointerLocal(data, _pointerStart)) return;
    _contentStart = _content->anchoredPosition();
    _velocity = {};
    _dragging = true;
    _hasPrev = false;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!_dragging || !_content.Get()) return;
    Vector2 local;
    if (!PointerLocal(data, local)) return;
    // Counts from the start of the drag rather than adding steps, so no error builds up: content
    // starting at 50 with the pointer moved from 10 to 30 goes to 70. CalculateOffset needs the
    // step from the current position instead, because it reads the current bounds.
    Vector2 position = _contentStart + (local - _pointerStart);
    position = position + CalculateOffset(position - _content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

// _velocity is kept, as LateUpdate glides on with it.
void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& data) {
    if (!isActiveAndEnabled() || !_content.Get()) return;
    Vector2 delta = data.ScrollDelta;
    delta.y = -delta.y;  // the wheel pushed away shows what lies above
    // With one axis open, the stronger wheel direction drives it, so a sideways wheel can scroll a
    // vertical list.
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = _content->anchoredPosition() + delta * _scrollSensitivity;
    position = position + CalculateOffset(position - _content->anchoredPosition());
    _velocity = {};
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    if (_dragging) {
        if (_hasPrev && dt > 0.0f) {
            const Vector2 v = (c->anchoredPosition() - _prevPosition) * (1.0f / dt);
            // Blends in the newest speed by dt * 10, a weight of 0.16 for a 0.016 second frame.
            // One uneven frame then can't set the glide, and holding the pointer still before
            // letting go lets the speed die down.
            _velocity = Vector2::Lerp(_velocity, v, std::min(1.0f, dt * 10.0f));
        }
        _prevPosition = c->anchoredPosition();
        _hasPrev = true;
        return;
    }
    Vector2 position = c->anchoredPosition();
    if (_inertia && dt > 0.0f && (_velocity.x != 0.0f || _velocity.y != 0.0f)) {
        // Raising the rate to dt makes the slowdown independent of frame rate: two half steps
        // multiply to one whole step. Below 1 unit per second an axis stops, since the decay alone
        // would only creep towards zero.
        const float keep = std::pow(_decelerationRate, dt);
        _velocity = _velocity * keep;
        if (std::fabs(_velocity.x) < 1.0f) _velocity.x = 0.0f;
        if (std::fabs(_velocity.y) < 1.0f) _velocity.y = 0.0f;
        position = position + _velocity * dt;
    } else {
        _velocity = {};
    }
    // Runs without a glide too, so content is brought back in bounds after a resize. An axis that
    // had to be corrected loses its speed and doesn't keep pushing at the edge.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    if (offset.x != 0.0f) _velocity.x = 0.0f;
    if (offset.y != 0.0f) _velocity.y = 0.0f;
    SetContentAnchoredPosition(position + offset);
}

// Ends the drag as well, so after enabling again OnDrag does nothing until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

}  // namespace Engine
