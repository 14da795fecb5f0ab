#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

// The one scene: owns every GameObject, keeps the root order, runs the component lifecycle for the frame loop
// and frees destroyed objects at the end of the frame.
//
// Scene order: the roots in order, each object before its children (depth first, sibling order), and on one
// object its components in attach order. Updates, pause and quit go in this order.
class Scene {
public:
    // Asks for object (a GameObject with all its descendants, or one component) to be destroyed at the end of the
    // frame: from now on it gets no Start/Update/LateUpdate and its routines are not resumed; at the end of the
    // frame each object of the subtree, parents first, gets OnDisable (live components) then OnDestroy (awoken
    // components), its routines stop, and it is freed (handles then give nullptr). Repeated calls are harmless.
    // The subtree is the one at the end of the frame: a descendant moved out of it before then (a pool taking
    // its item back) survives, an object moved under it goes too.
    // A transform cannot be destroyed on its own (error logged).
    static void Destroy(Object* object);
    // Destroys every object at once with the same callbacks (tests and shutdown; not from inside a frame).
    static void Clear();
    // The root transforms in order.
    static const std::vector<Transform*>& Roots();
    // Number of objects that exist (including those waiting to be freed).
    static size_t ObjectCount();
    // Calls fn for every awoken component of objects active in the hierarchy, in scene order, skipping those
    // being destroyed (a snapshot taken before the first call).
    static void ForEachActiveComponent(const std::function<void(Component*)>& fn);

    // ---- used by the frame loop ----
    // Start of every live component that has not started, then Update of every live started component.
    // Transforms (the engine's own, with no per-frame work) are left out of Start, Update and LateUpdate.
    static void RunUpdate();
    // LateUpdate of every live started component.
    static void RunLateUpdate();
    // Frees everything destroyed during the frame (and what their OnDestroy destroys in turn).
    static void FlushDestroyed();
    // Delivers OnApplicationPause(paused) in scene order.
    static void DeliverPause(bool paused);
    // Delivers OnApplicationQuit in scene order; returns how many components got it.
    static size_t DeliverQuit();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    static void Register(std::unique_ptr<GameObject> object, Transform* parent);
    static void Attached(Component* component);
    static void ChangeHierarchy(GameObject* top, const std::function<void()>& change);
    static void Reparented(GameObject* top);
    static void Activate(GameObject* object);
    static void Deactivate(GameObject* object);
    static void ActivateComponent(Component* component);
    static void DestroyNow(GameObject* object);
    static void DestroyComponentNow(Component* component);
    static void RunDestroyCallbacks(GameObject* object);
    static void CollectSubtree(GameObject* top, std::vector<GameObject*>& out);
    // The components of the objects live in the hierarchy, in scene order: kept between frames and walked again
    // only after the hierarchy changed (dirty flag), since most frames change nothing in it.
    static const std::vector<Component*>& Live();
    // Something the live list depends on changed (objects, components, active flags, parents, sibling order);
    // mayStart when a component may have gone live without having started.
    static void MarkChanged(bool mayStart);
    static std::vector<Transform*>& MutableRoots();
};

// Asks for a GameObject or component to be destroyed at the end of the frame (Scene::Destroy).
inline void Destroy(Object* object) { Scene::Destroy(object); }

}  // namespace Engine
