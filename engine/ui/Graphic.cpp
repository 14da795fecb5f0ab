/*
 * Decides how a widget is coloured, whether a pointer can reach it and where its hits sort.
 * IsRaycastEnabled checks the switches on the widget and its ancestors, HitTest does the geometry,
 * and SortKey places the hit by drawing order. Each of them copes with a missing rect transform or
 * canvas by giving a negative or default answer.
 */
#include "engine/ui/Graphic.h"

#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Awake() {
    EventSystem::current();  // widgets in the scene mean pointer input is wanted
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* r = rectTransform();
    return r ? r->rect() : Rect{};
}

Color Graphic::DrawnColor() const {
    Color c = _color * _stateTint;
    c.a *= CanvasGroup::AlphaFor(this);
    return c;
}

bool Graphic::IsRaycastEnabled() const {
    if (!_raycastTarget || !rectTransform()) return false;
    const Canvas* canvas = Canvas::FindFor(this);
    if (!canvas || !canvas->isActiveAndEnabled() || canvas->IsHidden()) return false;
    const GraphicRaycaster* raycaster = GraphicRaycaster::FindFor(this);
    if (!raycaster || !raycaster->isActiveAndEnabled()) return false;
    return CanvasGroup::BlocksRaycastsFor(this);
}

bool Graphic::HitTest(Vector2 screenPos, const Camera* eventCamera) const {
    const RectTransform* r = rectTransform();
    if (!r) return false;
    // The rectangle is brought up to date before scale, position and size are read from it.
    r->Refresh();
    const Vector3 scale = r->lossyScale();
    // A zero scale flattens the widget to nothing and leaves no inverse to map the point with.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector3 world = ScreenSpace::ScreenToWorld(screenPos, eventCamera);
    // The widget's own z replaces the one from the screen conversion, so the point is mapped in
    // the widget's plane.
    const Vector3 local = r->InverseTransformPoint({world.x, world.y, r->position().z});
    const Rect rect = r->rect();
    if (local.x < rect.xMin() || local.x > rect.xMax() || local.y < rect.yMin() || local.y > rect.yMax()) return false;
    return RectMask2D::PassesMasks(this, screenPos, eventCamera);  // the part clipped away by a mask is not touchable
}

RaycastSortKey Graphic::SortKey() const {
    const Canvas* canvas = Canvas::FindFor(this);
    if (!canvas) return {};
    const Canvas* block = canvas->SortingCanvas();
    return {block->sortingLayerValue(), block->sortingOrder(), block->DrawIndexOf(this)};
}

}  // namespace Engine
