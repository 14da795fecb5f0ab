/*
 * Keeps one shared list of layout components and applies them in sorted passes. Track fills the
 * list and, on its first call, installs the Render hook that runs a pass over everything each
 * frame. The forced rebuilds use the same RunPass at once, limited to a subtree or not.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

std::vector<Ref<Component>>& Tracked() {
    static std::vector<Ref<Component>> list;
    return list;
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

// A null root means every tracked component. Disabled ones stay in the list and are merely passed
// over, so they count again once enabled.
void RunPass(const RectTransform* root) {
    std::erase_if(Tracked(), [](const Ref<Component>& r) { return !r.IsAlive(); });
    struct Item {
        Component* c;
        int depth;
        int kind;  // 0 fitter, 1 group: a fitter sizes its object before the object's group places children
        size_t order;
    };
    std::vector<Item> items;
    for (size_t i = 0; i < Tracked().size(); ++i) {
        Component* c = Tracked()[i].Get();
        if (!c || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
        if (root && c->transform() != root && !c->transform()->IsChildOf(root)) continue;
        items.push_back({c, Depth(c->transform()), dynamic_cast<LayoutGroup*>(c) ? 1 : 0, i});
    }
    // Deepest first, so inner sizes are set before an outer group measures them. Equal items keep
    // the order in which they were tracked.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.kind < b.kind;
    });
    // In the first round a parent may resize a nested group that has already placed its children;
    // the second round places them again in the new size.
    for (int round = 0; round < 2; ++round) {
        for (const Item& item : items) {
            if (auto* g = dynamic_cast<LayoutGroup*>(item.c))
                g->SetLayout();
            else if (auto* f = dynamic_cast<ContentSizeFitter*>(item.c))
                f->SetLayout();
        }
    }
}

void EnsureHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // After the root canvases take the screen's size (World - 10), before anything is drawn.
    Hooks::AddPermanent(HookPhase::Render, HookOrder::World - 5, [] { RunPass(nullptr); });
}

}  // namespace

void LayoutRebuilder::Track(Component* layout) {
    EnsureHook();
    // A component that is enabled again comes through here again, so the search below keeps it
    // from being listed, and laid out, twice.
    std::erase_if(Tracked(), [](const Ref<Component>& r) { return !r.IsAlive(); });
    for (const auto& r : Tracked()) {
        if (r.Get() == layout) return;
    }
    Tracked().emplace_back(layout);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    // Null must stop here, since RunPass would take it as a request for everything.
    if (rect) RunPass(rect);
}

void LayoutRebuilder::RebuildAll() { RunPass(nullptr); }

}  // namespace Engine
