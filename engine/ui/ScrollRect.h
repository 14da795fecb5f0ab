#pragma once
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IScrollHandler.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// A scroll view: the content rectangle moves inside the viewport (give the viewport a RectMask2D so what lies
// outside is clipped, in drawing and touches). A drag past the event system's threshold moves the content with
// the pointer (and, being a drag, keeps the press from becoming a click on a button under it); the mouse wheel
// moves it by scrollSensitivity canvas units a step. Clamped movement keeps the content covering the viewport
// (content smaller than the viewport sits by its pivot); after a drag it glides on with inertia.
// normalizedPosition is 0..1 per axis: x 0 at the content's left edge, y 0 at its bottom, 1 at its top.
// The content must be a child of the viewport (their units then agree).
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };
    using ScrollRectEvent = UIEvent<Vector2>;

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* value) { _content = value; }
    // The viewport (its own rectangle when none is set).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* value) { _viewport = value; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType value) { _movementType = value; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // Fraction of the glide speed kept after one second.
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    Vector2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    // Called with normalizedPosition whenever the content moves.
    ScrollRectEvent& onValueChanged() { return _onValueChanged; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 1); }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move so it stays in bounds after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionAxis(float value, int axis);
    bool PointerLocal(const PointerEventData& data, Vector2& out) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 60.0f;
    ScrollRectEvent _onValueChanged;

    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _velocity;
    Vector2 _prevPosition;
    bool _hasPrev = false;
};

}  // namespace Engine
