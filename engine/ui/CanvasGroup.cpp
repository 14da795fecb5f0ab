#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
// Live groups: while there are none (most frames of play), renderers skip the walk up the hierarchy.
int g_live = 0;

// Calls visit on each group that applies to the component, nearest first; visit returns false to stop.
template <class F>
void ForEachGroup(const Component* component, F&& visit) {
    if (g_live == 0 || !component) return;
    for (const Transform* t = component->transform(); t; t = t->parent()) {
        bool stop = false;
        // Asked per widget and frame: the components are read in place (0 is the transform, never a group).
        const GameObject* object = t->gameObject();
        for (size_t i = 1; i < object->componentCount(); ++i) {
            const auto* g = dynamic_cast<const CanvasGroup*>(object->GetComponentAt(i));
            if (!g || !g->isActiveAndEnabled()) continue;
            if (!visit(*g)) return;
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float value) { _alpha = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f; }

void CanvasGroup::OnEnable() {
    if (!_counted) ++g_live;
    _counted = true;
}

void CanvasGroup::OnDisable() {
    if (_counted) --g_live;
    _counted = false;
}

float CanvasGroup::AlphaFor(const Component* component) {
    float a = 1.0f;
    ForEachGroup(component, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableFor(const Component* component) {
    bool ok = true;
    ForEachGroup(component, [&](const CanvasGroup& g) {
        ok = g.interactable();
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycastsFor(const Component* component) {
    bool ok = true;
    ForEachGroup(component, [&](const CanvasGroup& g) {
        ok = g.blocksRaycasts();
        return ok;
    });
    return ok;
}

}  // namespace Engine
