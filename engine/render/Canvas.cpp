/*
 * Draws the widgets below a canvas as one sorted block and fits camera-space canvases to the
 * screen. OnEnable and OnDisable keep a shared list of the camera-space canvases, with _placed
 * telling whether this one is in it, and a render hook lays out the listed canvases before the
 * world is drawn. Draw walks the subtree depth first, and DrawIndexOf repeats that walk to number
 * a widget. The two walks must skip the same objects and components, or the numbers would no
 * longer match what is drawn.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ICanvasDrawable.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// A nested canvas that sorts on its own is drawn by the render pass, not by its parent canvas; a disabled one
// hides its subtree. Component 0 is the transform, never a canvas.
bool HidesNested(const GameObject& object) {
    for (size_t i = 1; i < object.componentCount(); ++i) {
        const auto* c = dynamic_cast<const Canvas*>(object.GetComponentAt(i));
        if (!c) continue;
        if (!c->enabled()) return true;
        // A nested canvas that does not override sorting falls through to false, so the walk goes
        // on and its widgets join the parent's block.
        if (c->isActiveAndEnabled() && c->overrideSorting()) return true;
    }
    return false;
}

// Live camera-space canvases, laid out before each frame is drawn.
std::vector<Ref<Canvas>>& Placed() {
    static std::vector<Ref<Canvas>> list;
    return list;
}

void EnsurePlacementHook() {
    // The hook is permanent, so the flag is never cleared; a second registration would lay out
    // every canvas twice per frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Before the world pass, so the frame draws the layout of this screen size.
    Hooks::AddPermanent(HookPhase::Render, HookOrder::World - 10, [] {
        std::erase_if(Placed(), [](const Ref<Canvas>& r) { return !r.IsAlive(); });  // freed by a scene reset
        auto list = Placed();  // a scaler may enable or disable canvases meanwhile
        for (const auto& ref : list) {
            Canvas* c = ref.Get();
            // The list is a copy, so an earlier entry's Apply may have disabled this canvas since
            // it was made.
            if (!c || !c->isActiveAndEnabled()) continue;
            // With a live scaler the layout is left to its Apply; otherwise the canvas places
            // itself with the scale factor it already has.
            if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
                scaler->Apply();
            } else {
                c->ApplyScreenPlacement();
            }
        }
    });
}
}  // namespace

void Canvas::SetSortingLayerName(std::string name) {
    // The value must be looked up before the name is moved away. GetSortKey uses this number, not
    // the name.
    _sortingLayerValue = SortingLayers::ValueOf(name);
    _sortingLayerName = std::move(name);
}

void Canvas::SetRenderMode(CanvasRenderMode value) {
    _renderMode = value;
    // Leaving and re-entering makes the list follow the new mode. OnDisable goes by _placed and
    // not by the mode, so it still removes a canvas whose mode has just changed.
    if (isActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void Canvas::OnEnable() {
    if (_renderMode != CanvasRenderMode::ScreenSpaceCamera || _placed) return;
    _placed = true;
    EnsurePlacementHook();
    Placed().emplace_back(this);
    ApplyScreenPlacement();
}

void Canvas::OnDisable() {
    if (!_placed) return;
    _placed = false;
    std::erase_if(Placed(), [this](const Ref<Canvas>& r) { return !r.IsAlive() || r.Get() == this; });
}

void Canvas::ApplyScreenPlacement() {
    if (_renderMode != CanvasRenderMode::ScreenSpaceCamera) return;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // At least 1, because the height is a divisor below.
    const float w = static_cast<float>(std::max(1, Screen::Width()));
    const float h = static_cast<float>(std::max(1, Screen::Height()));
    const CameraView view = Camera::CurrentView();
    // World units per canvas unit: 19.2 × 1 / 1920 = 0.01 on the reference screen. On a screen 960
    // high with factor 0.5 it is again 0.01, and the rect below becomes 960 / 0.5 = 1920 units
    // high.
    const float scale = view.WorldHeight() * _scaleFactor / h;
    Transform* t = transform();
    const Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::one();
    auto safe = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    // The parent's scale is divided out because it multiplies the local one: under a parent scaled
    // by 2, 0.01 becomes 0.005. A zero axis gives 0 instead of an infinity.
    const Vector3 local{safe(scale, parentScale.x), safe(scale, parentScale.y), safe(1.0f, parentScale.z)};
    // Unchanged inputs give the same floats again, so an exact comparison is enough to skip the
    // write.
    if (t->localScale().x != local.x || t->localScale().y != local.y || t->localScale().z != local.z) {
        t->SetLocalScale(local);
    }
    t->SetPosition({view.Position.x, view.Position.y, view.Position.z + _planeDistance});
    if (rect) {
        if (rect->anchorMin() != Vector2{0.5f, 0.5f} || rect->anchorMax() != Vector2{0.5f, 0.5f}) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        }
        if (rect->pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
        const Vector2 size{w / _scaleFactor, h / _scaleFactor};
        const Vector2 old = rect->sizeDelta();
        if (old.x != size.x || old.y != size.y) rect->SetSizeDelta(size);
    }
}

Canvas* Canvas::FindFor(const Component* component) {
    for (const Transform* t = component ? component->transform() : nullptr; t; t = t->parent()) {
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

bool Canvas::IsSortingRoot() const {
    if (_overrideSorting) return true;
    // Starts at the parent so that the canvas does not find itself.
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

bool Canvas::IsHidden() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (const Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            // Asks for enabled() alone, so an inactive object does not count as hidden here.
            if (!c->enabled()) return true;
        }
    }
    return false;
}

const Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    // Climbs from canvas to canvas until one sorts on its own. With A above B above C and B
    // overriding sorting, C gives B; without the override it gives A.
    while (c && !c->IsSortingRoot()) {
        const Transform* p = c->transform()->parent();
        c = p ? FindFor(p) : nullptr;
    }
    return c ? c : this;
}

SortKey Canvas::GetSortKey() const { return {_sortingLayerValue, _sortingOrder, transform()->position().z}; }

void Canvas::Draw(RenderContext& context) const {
    if (const auto* rect = dynamic_cast<const RectTransform*>(transform())) rect->RefreshSubtree();
    DrawSubtree(context, transform());
}

void Canvas::DrawSubtree(RenderContext& context, const Transform* node) const {
    const GameObject* object = node->gameObject();
    if (!object->activeInHierarchy()) return;
    // The starting node is exempt: an overriding canvas would otherwise match its own test and
    // draw nothing.
    if (node != transform() && HidesNested(*object)) return;
    for (size_t i = 1; i < object->componentCount(); ++i) {
        const Component* component = object->GetComponentAt(i);
        // Skips this component only; the object's children are still visited.
        if (!component->isActiveAndEnabled() || component->IsDestroying()) continue;
        if (const auto* drawable = dynamic_cast<const ICanvasDrawable*>(component)) {
            drawable->DrawInCanvas(context, *this);
        }
    }
    // A rect mask clips what lies below it (not the object's own graphics).
    int32_t clips = 0;
    for (size_t i = 1; i < object->componentCount(); ++i) {
        const auto* mask = dynamic_cast<const RectMask2D*>(object->GetComponentAt(i));
        if (!mask || !mask->isActiveAndEnabled()) continue;
        context.PushClip(context.ToPixelRect(mask->WorldRect()));
        ++clips;
    }
    for (const Transform* child : node->children()) DrawSubtree(context, child);
    // One pop for each push, after the children, so siblings drawn next find the clip stack as it
    // was.
    for (; clips > 0; --clips) context.PopClip();
}

int32_t Canvas::DrawIndexOf(const Component* widget) const {
    int32_t index = 0;
    // After a failed walk the index holds the number of all widgets passed, so it is dropped in
    // favour of 0.
    return CountTo(transform(), widget, index) ? index : 0;
}

// Uses the order of DrawSubtree, an object's own widgets before its children's: two on the object
// are 1 and 2, and the first on its child is 3. `index` is shared by the whole recursion, and true
// ends it at every level. Masks are ignored, so a clipped widget still has a number.
bool Canvas::CountTo(const Transform* node, const Component* widget, int32_t& index) const {
    const GameObject* object = node->gameObject();
    if (!object->activeInHierarchy()) return false;
    if (node != transform() && HidesNested(*object)) return false;
    for (size_t i = 1; i < object->componentCount(); ++i) {
        const Component* component = object->GetComponentAt(i);
        if (!component->isActiveAndEnabled() || component->IsDestroying()) continue;
        if (dynamic_cast<const ICanvasDrawable*>(component)) {
            ++index;
            if (component == widget) return true;
        }
    }
    for (const Transform* child : node->children()) {
        if (CountTo(child, widget, index)) return true;
    }
    return false;
}

}  // namespace Engine
