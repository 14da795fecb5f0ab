#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {
namespace {
// Ownership only: never iterated where order matters (the hierarchy gives the order).
std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> g_owned;
std::vector<Transform*> g_roots;
std::vector<Ref<Object>> g_pendingDestroy;
bool g_clearing = false;

// The live list (Scene::Live).
struct LiveCache {
    std::vector<Component*> all;         // every component of the objects live in the hierarchy
    std::vector<Component*> behaviours;  // the same without the transforms, which have no per-frame hooks
    bool dirty = true;
    bool startPending = true;  // a component may be live and not started
};
LiveCache g_live;

// Depth first in sibling order; an inactive object's subtree is inactive in the hierarchy, so it is not walked.
void CollectLiveFrom(GameObject* o, std::vector<Component*>& out) {
    if (!o->activeSelf()) return;
    if (!o->IsDestroying()) {
        for (size_t i = 0; i < o->componentCount(); ++i) out.push_back(o->GetComponentAt(i));
    }
    for (Transform* child : o->transform()->children()) CollectLiveFrom(child->gameObject(), out);
}

// The update phases iterate a copy: a callback may change the hierarchy, and the next walk rebuilds the list.
// One reused buffer per phase; a nested phase (only tests call the phases by hand) takes its own.
struct PhaseBuffer {
    explicit PhaseBuffer(std::vector<Component*>& shared, bool& inUse) : _shared(shared), _inUse(inUse) {
        if (!_inUse) {
            _inUse = true;
            list = &_shared;
        }
    }
    ~PhaseBuffer() {
        if (list == &_shared) {
            _shared.clear();
            _inUse = false;
        }
    }
    PhaseBuffer(const PhaseBuffer&) = delete;
    PhaseBuffer& operator=(const PhaseBuffer&) = delete;
    std::vector<Component*> local;
    std::vector<Component*>* list = &local;

private:
    std::vector<Component*>& _shared;
    bool& _inUse;
};
std::vector<Component*> g_phaseBuffer;
bool g_phaseBufferInUse = false;
}  // namespace

std::vector<Transform*>& Scene::MutableRoots() { return g_roots; }
const std::vector<Transform*>& Scene::Roots() { return g_roots; }
size_t Scene::ObjectCount() { return g_owned.size(); }

void Scene::MarkChanged(bool mayStart) {
    g_live.dirty = true;
    if (mayStart) g_live.startPending = true;
}

void Scene::Register(std::unique_ptr<GameObject> object, Transform* parent) {
    MarkChanged(true);
    GameObject* raw = object.get();
    g_owned.emplace(raw, std::move(object));
    Transform* t = raw->transform();
    t->_parent = parent;
    if (parent) {
        parent->_children.push_back(t);
        if (parent->gameObject()->IsDestroying()) raw->_destroying = true;
    } else {
        g_roots.push_back(t);
    }
}

void Scene::Attached(Component* c) {
    MarkChanged(true);
    if (c->_gameObject->IsDestroying()) c->_destroying = true;
    if (c->_gameObject->activeInHierarchy()) ActivateComponent(c);
}

void Scene::CollectSubtree(GameObject* top, std::vector<GameObject*>& out) {
    out.push_back(top);
    for (Transform* child : top->transform()->children()) CollectSubtree(child->gameObject(), out);
}

// Runs a change of active flags or parents, then brings every component of the subtree in line with the new
// activation: Awake/OnEnable for objects that became active, OnDisable (and routine stop) for the others.
void Scene::ChangeHierarchy(GameObject* top, const std::function<void()>& change) {
    MarkChanged(true);
    std::vector<GameObject*> tree;
    CollectSubtree(top, tree);
    std::vector<char> before;
    before.reserve(tree.size());
    for (GameObject* o : tree) before.push_back(o->activeInHierarchy() ? 1 : 0);
    change();
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (size_t i = 0; i < refs.size(); ++i) {
        GameObject* o = refs[i].Get();
        if (!o) continue;
        bool now = o->activeInHierarchy();
        if (now == static_cast<bool>(before[i])) continue;
        if (now) {
            Activate(o);
        } else {
            Deactivate(o);
        }
    }
}

void Scene::ActivateComponent(Component* c) {
    if (c->_gameObject->IsDestroying() || c->IsDestroying()) return;
    if (!c->_awoken) {
        c->_awoken = true;
        c->Awake();
        if (c->IsDestroying()) return;  // destroyed in its own Awake: OnDestroy follows, no OnEnable
    }
    if (c->_enabled && !c->_live && c->_gameObject->activeInHierarchy()) {
        c->_live = true;
        c->OnEnable();
    }
}

void Scene::Activate(GameObject* o) {
    // Index loop: Awake may add components (they activate themselves in AddComponent).
    for (size_t i = 0; i < o->_components.size(); ++i) {
        if (!o->activeInHierarchy()) return;
        ActivateComponent(o->_components[i].get());
    }
}

void Scene::Deactivate(GameObject* o) {
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (c->_live) {
            c->_live = false;
            c->OnDisable();
        }
        RoutineScheduler::StopAll(c);
    }
}

void Scene::Destroy(Object* object) {
    // An object already going with its parent is still marked as asked for, so moving it out does not save it.
    if (!object || object->_destroyRequested) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Error("[Engine] Cannot destroy the transform of \"" + t->gameObject()->name() +
                   "\"; destroy its GameObject");
        return;
    }
    MarkChanged(false);
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> tree;
        CollectSubtree(go, tree);
        for (GameObject* o : tree) {
            o->_destroying = true;
            for (auto& c : o->_components) c->_destroying = true;
        }
    } else {
        object->_destroying = true;
    }
    object->_destroyRequested = true;
    g_pendingDestroy.emplace_back(object);
}

// After a re-parent: an object is being destroyed when it or one of its ancestors was asked to be.
void Scene::Reparented(GameObject* top) {
    MarkChanged(true);
    Transform* parent = top->transform()->parent();
    bool inherited = parent && parent->gameObject()->IsDestroying();
    std::vector<GameObject*> tree;
    CollectSubtree(top, tree);
    for (GameObject* o : tree) {
        Transform* p = o->transform()->parent();
        bool above = o == top ? inherited : p->gameObject()->IsDestroying();
        o->_destroying = o->_destroyRequested || above;
        for (auto& c : o->_components) c->_destroying = c->_destroyRequested || o->_destroying;
    }
}

void Scene::RunDestroyCallbacks(GameObject* o) {
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (c->_live) {
            c->_live = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (c->_awoken) {
            c->_awoken = false;  // OnDestroy once
            c->OnDestroy();
        }
    }
}

void Scene::DestroyNow(GameObject* go) {
    MarkChanged(false);
    // Callbacks may create children under the dying object: repeat until the subtree has no new object.
    std::vector<GameObject*> tree;
    std::vector<Ref<GameObject>> done;
    for (;;) {
        tree.clear();
        CollectSubtree(go, tree);
        bool any = false;
        for (GameObject* o : tree) {
            Ref<GameObject> r(o);
            if (std::find(done.begin(), done.end(), r) != done.end()) continue;
            done.push_back(r);
            any = true;
            o->_destroying = true;
            for (auto& c : o->_components) c->_destroying = true;
            RunDestroyCallbacks(o);
        }
        if (!any) break;
    }
    tree.clear();
    CollectSubtree(go, tree);
    for (GameObject* o : tree) {
        for (auto& c : o->_components) RoutineScheduler::StopAll(c.get());
    }
    auto& siblings = go->transform()->SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform()), siblings.end());
    go->transform()->_parent = nullptr;
    // Children first, so nothing is freed while something below still points at it.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) g_owned.erase(*it);
}

void Scene::DestroyComponentNow(Component* c) {
    MarkChanged(false);
    GameObject* o = c->_gameObject;
    if (c->_live) {
        c->_live = false;
        c->OnDisable();
    }
    if (c->_awoken) {
        c->_awoken = false;
        c->OnDestroy();
    }
    RoutineScheduler::StopAll(c);
    auto& list = o->_components;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
}

void Scene::FlushDestroyed() {
    for (int round = 0; !g_pendingDestroy.empty(); ++round) {
        if (round == 100) {
            Log::Error("[Engine] Objects keep destroying each other in OnDestroy; the rest waits for next frame");
            break;
        }
        std::vector<Ref<Object>> batch;
        batch.swap(g_pendingDestroy);
        for (auto& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;  // freed with an ancestor
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
}

void Scene::Clear() {
    if (g_clearing) return;
    g_clearing = true;
    // Objects made by OnDestroy during the clear are cleared too.
    for (int round = 0; !g_roots.empty() && round < 100; ++round) {
        std::vector<Ref<GameObject>> roots;
        for (Transform* t : g_roots) roots.emplace_back(t->gameObject());
        for (auto& r : roots) {
            if (GameObject* go = r.Get()) DestroyNow(go);
        }
    }
    g_pendingDestroy.clear();
    g_owned.clear();
    g_roots.clear();
    g_live = LiveCache{};
    g_clearing = false;
}

const std::vector<Component*>& Scene::Live() {
    if (!g_live.dirty) return g_live.all;
    g_live.dirty = false;
    g_live.all.clear();
    g_live.behaviours.clear();
    for (Transform* root : g_roots) CollectLiveFrom(root->gameObject(), g_live.all);
    for (Component* c : g_live.all) {
        if (c != c->_gameObject->transform()) g_live.behaviours.push_back(c);
    }
    return g_live.all;
}

void Scene::RunUpdate() {
    // Pointers of the snapshot stay valid: objects are freed only at the end of the frame.
    PhaseBuffer buffer(g_phaseBuffer, g_phaseBufferInUse);
    std::vector<Component*>& snapshot = *buffer.list;
    Live();
    snapshot = g_live.behaviours;
    if (g_live.startPending) {
        // Every component goes live through a change that sets startPending, so the list is walked for Start
        // only in frames after such a change.
        g_live.startPending = false;
        for (Component* c : snapshot) {
            if (c->_live && !c->_started && !c->_destroying) {
                c->_started = true;
                c->Start();
            }
        }
    }
    for (Component* c : snapshot) {
        if (c->_live && c->_started && !c->_destroying) c->Update();
    }
}

void Scene::RunLateUpdate() {
    PhaseBuffer buffer(g_phaseBuffer, g_phaseBufferInUse);
    std::vector<Component*>& snapshot = *buffer.list;
    Live();
    snapshot = g_live.behaviours;
    for (Component* c : snapshot) {
        if (c->_live && c->_started && !c->_destroying) c->LateUpdate();
    }
}

void Scene::ForEachActiveComponent(const std::function<void(Component*)>& fn) {
    std::vector<Ref<Component>> snapshot;
    for (Component* c : Live()) {
        if (c->_awoken) snapshot.emplace_back(c);
    }
    for (auto& r : snapshot) {
        Component* c = r.Get();
        if (c && !c->_destroying) fn(c);
    }
}

void Scene::DeliverPause(bool paused) {
    ForEachActiveComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

size_t Scene::DeliverQuit() {
    size_t n = 0;
    ForEachActiveComponent([&n](Component* c) {
        ++n;
        c->OnApplicationQuit();
    });
    return n;
}

}  // namespace Engine
