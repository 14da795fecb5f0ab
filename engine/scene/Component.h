#pragma once
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {

class GameObject;
class Transform;

// Base of every behaviour attached to a GameObject. The engine calls the virtual hooks below:
// - Awake: once, when the component first exists on an object active in the hierarchy (at AddComponent, or when
//   its object is first activated).
// - OnEnable / OnDisable: when the component becomes live (object active in hierarchy and component enabled) or
//   stops being live; OnDisable also runs before OnDestroy.
// - Start: once, at the beginning of the update phase of the first frame in which the component is live
//   (a component added during a frame's update phase starts in the next frame).
// - Update / LateUpdate: every frame while live and started.
// - OnDestroy: when the scene frees the component (end of the frame of Destroy), only if Awake ran.
// - OnApplicationPause / OnApplicationQuit: to every awoken component of objects active in the hierarchy
//   (enabled or not), in scene order.
// Construct components only through GameObject::AddComponent; gameObject() is not set inside the constructor,
// so do set-up work in Awake. Templates of this class are defined in engine/scene/GameObject.h: include that.
class Component : public Object {
public:
    ~Component() override = default;

    // The object this component is attached to.
    GameObject* gameObject() const { return _gameObject; }
    // The object's transform.
    Transform* transform() const;
    // The component's own switch; a disabled component gets no Start/Update/LateUpdate (its routines go on).
    bool enabled() const { return _enabled; }
    // Turns the component on or off (OnEnable/OnDisable when its object is active in the hierarchy).
    void SetEnabled(bool value);
    // True while enabled and the object is active in the hierarchy (the component is live).
    bool isActiveAndEnabled() const { return _live; }

    // The first component of type T on the same object, or nullptr.
    template <class T>
    T* GetComponent() const;
    // The first component of type T on the object or its descendants (active ones unless includeInactive).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every component of type T on the same object, in attach order.
    template <class T>
    std::vector<T*> GetComponents() const;

    // Starts a routine hosted by this component: it runs at once up to its first wait and is then resumed by
    // the frame loop. Refused (empty handle, warning logged) while the object is inactive or being destroyed.
    // Hosted routines stop when this component is destroyed or its object becomes inactive in the hierarchy;
    // disabling the component alone does not stop them.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine started on this component (no effect on routines of other hosts or finished ones).
    void StopRoutine(RoutineHandle handle);
    // Stops every routine started on this component.
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class GameObject;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;   // Awake ran
    bool _live = false;     // OnEnable delivered and no OnDisable since
    bool _started = false;  // Start ran
};

}  // namespace Engine
