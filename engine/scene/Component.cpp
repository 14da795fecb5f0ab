/*
 * Links a component to its game object's transform, its enable callbacks and the routine
 * scheduler, which receives this component as the host.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

void Component::SetEnabled(bool value) {
    if (value == _enabled) return;
    _enabled = value;
    // The flag is already stored, but the callbacks are skipped in these states.
    if (!_gameObject || !_awoken || IsDestroying() || !_gameObject->activeInHierarchy()) return;
    Scene::MarkChanged(true);  // a component that goes live may start next frame
    if (value && !_live) {
        // Set before the callback, so a SetEnabled(false) inside OnEnable finds the component live
        // and runs OnDisable.
        _live = true;
        OnEnable();
    } else if (!value && _live) {
        _live = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(this, handle); }
void Component::StopAllRoutines() { RoutineScheduler::StopAll(this); }

}  // namespace Engine
