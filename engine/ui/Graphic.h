#pragma once
#include "engine/input/IRaycastTarget.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/ICanvasDrawable.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

// Base of every canvas widget that draws or takes touches (images, texts, the raycast-only graphic): a colour,
// a raycast switch, and a second colour that selectables cross-fade for their states (multiplied in when
// drawing, so state tints never overwrite the colour a page sets). Needs a RectTransform (an object made with
// GameObject::CreateWith<RectTransform>); without one it neither draws nor is hit.
//
// Hits: while raycastTarget is on, the widget is live, its canvas is shown (no disabled canvas above it), a live
// GraphicRaycaster serves it (GraphicRaycaster::FindFor) and no canvas group above it stops raycasts, a screen
// point inside its rectangle hits it. Its sort key is its canvas block's sorting layer and order with its place
// in the block's drawing order, so hits sort together with sprites.
class Graphic : public Component, public ICanvasDrawable, public IRaycastTarget {
public:
    Color color() const { return _color; }
    virtual void SetColor(Color value) { _color = value; }
    // The colour's alpha alone.
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The state tint (white unless a selectable tints it).
    Color stateTint() const { return _stateTint; }
    void SetStateTint(Color value) { _stateTint = value; }

    // The rect transform, or nullptr when the object has a plain transform.
    RectTransform* rectTransform() const;
    // The rectangle in local units (empty without a rect transform).
    Rect GetPixelAdjustedRect() const;
    // The colour drawn: colour × state tint, alpha times the canvas groups' alpha.
    Color DrawnColor() const;

    bool HitTest(Vector2 screenPos, const Camera* eventCamera) const override;
    RaycastSortKey SortKey() const override;
    bool IsRaycastEnabled() const override;

protected:
    void Awake() override;

private:
    Color _color = Color::white();
    Color _stateTint = Color::white();
    bool _raycastTarget = true;
};

}  // namespace Engine
