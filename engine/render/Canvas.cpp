#include "engine/render/Canvas.h"

#include "engine/render/ICanvasDrawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Canvas::SetSortingLayerName(std::string name) {
    _sortingLayerValue = SortingLayers::ValueOf(name);
    _sortingLayerName = std::move(name);
}

bool Canvas::IsSortingRoot() const {
    if (_overrideSorting) return true;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        for (const Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled()) return false;
        }
    }
    return true;
}

SortKey Canvas::GetSortKey() const { return {_sortingLayerValue, _sortingOrder, transform()->position().z}; }

void Canvas::Draw(RenderContext& context) const { DrawSubtree(context, transform()); }

void Canvas::DrawSubtree(RenderContext& context, const Transform* node) const {
    const GameObject* object = node->gameObject();
    if (!object->activeInHierarchy()) return;
    if (node != transform()) {
        // A nested canvas that sorts on its own is drawn by the render pass, not here.
        for (const Canvas* c : object->GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled() && c->overrideSorting()) return;
        }
    }
    for (size_t i = 0; i < object->componentCount(); ++i) {
        const Component* component = object->GetComponentAt(i);
        if (!component->isActiveAndEnabled() || component->IsDestroying()) continue;
        if (const auto* drawable = dynamic_cast<const ICanvasDrawable*>(component)) {
            drawable->DrawInCanvas(context, *this);
        }
    }
    for (const Transform* child : node->children()) DrawSubtree(context, child);
}

}  // namespace Engine
