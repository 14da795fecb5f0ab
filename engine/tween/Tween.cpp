/*
 * Forwards settings and controls to the shared tween core, doing nothing on an empty handle.
 * Copies of a handle share that core, so a change through one shows in all of them. The setters
 * differ in when they still apply: delay and relative need a core that is not yet initialized,
 * callbacks need an active one, and the others need only a core.
 */
#include "engine/tween/Tween.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core && !_core->IsInitialized()) _core->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    if (!_core) return *this;
    // Covers a tween already in a sequence; one made endless earlier is cut to a single loop when
    // it is added.
    if (loops < 0 && _core->IsNested()) {
        Log::Warning("[Tween] Endless loops inside a sequence play once");
        loops = 1;
    }
    // Any negative count is stored as -1, while 0 is stored as it is.
    _core->loops = loops < 0 ? -1 : loops;
    _core->loopType = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (_core) _core->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (_core && !_core->IsInitialized()) _core->relative = relative;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (_core) _core->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (_core) _core->SetTarget(target);
    return *this;
}

Tween& Tween::SetId(const void* id) {
    if (_core) _core->id = id;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    // A killed tween takes no new callback, so a handle kept for long does not hold on to the
    // captures of one set too late.
    if (IsActive()) _core->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (IsActive()) _core->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (IsActive()) _core->onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (IsActive()) _core->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (IsActive()) _core->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (_core) _core->Kill(complete);
}

void Tween::Complete() const {
    // A nested tween is left alone because its sequence decides its time.
    if (_core && _core->IsActive() && !_core->IsNested()) _core->Complete();
}

void Tween::Pause() const {
    if (_core) _core->Pause();
}

void Tween::Play() const {
    if (_core) _core->Play();
}

void Tween::TogglePause() const {
    if (!_core) return;
    if (_core->IsPlaying()) {
        _core->Pause();
    } else {
        _core->Play();
    }
}

void Tween::Restart(bool includeDelay) const {
    if (_core) _core->Restart(includeDelay);
}

void Tween::Goto(float position, bool andPlay) const {
    if (_core) _core->Goto(position, andPlay);
}

double Tween::Duration(bool includeLoops) const {
    if (!_core) return 0.0;
    // A 1 s tween with 3 loops and a 0.5 s delay gives 3.5 with loops and 1 without.
    return includeLoops ? _core->FullDuration() : _core->LoopDuration();
}

}  // namespace Engine
