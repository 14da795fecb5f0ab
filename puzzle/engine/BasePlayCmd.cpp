/*
 * Records routines with their host and, on the first Stop, ends all tracked work; a routine whose
 * host no longer resolves is skipped.
 */
#include "puzzle/engine/BasePlayCmd.h"

#include "engine/scene/Component.h"

namespace Logic::Play {

void BasePlayCmd::Track(Engine::Component* host, Engine::RoutineHandle routine) {
    _routines.push_back({Engine::Ref<Engine::Component>(host), routine});
}

void BasePlayCmd::Stop() {
    if (_stopped) return;
    // Set before the kills, so a kill callback made by Guard does nothing.
    _stopped = true;
    for (const Engine::Tween& tween : _tweens) tween.Kill(false);
    for (const Engine::DelayHandle& delay : _delays) delay.Cancel();
    for (const RoutineEntry& entry : _routines) {
        if (Engine::Component* host = entry.host.Get()) host->StopRoutine(entry.handle);
    }
    _tweens.clear();
    _delays.clear();
    _routines.clear();
}

}  // namespace Logic::Play
