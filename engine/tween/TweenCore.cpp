/*
 * Keeps the clock of a tween and turns clock time into a loop index and fraction for the virtual
 * Render. Tick, Complete and Goto lead to Advance, which takes the start values once through
 * Startup, renders, and then runs the callbacks in a fixed order. RewindSilently resets the clock
 * but keeps the start values, while Finish ends the tween for good. Callbacks may kill or restart
 * the tween that runs them, so state is written before they run and checked again afterwards.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Check.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

void TweenCore::SetTarget(Object* target) {
    _target = Ref<Object>(target);
    // Remembers that a target was given, because a Ref to a dead object and a Ref that was never
    // set both read as null.
    _hasTarget = target != nullptr;
    if (!id) id = target;
}

// With delay 0.5, a loop of 2 seconds and 3 loops this gives 6.5. A negative delay counts as 0,
// and 0 loops count as one.
double TweenCore::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(std::max(delay, 0.0f)) + LoopDuration() * static_cast<double>(LoopCount());
}

bool TweenCore::TargetGone() const {
    if (!_hasTarget) return false;
    Object* object = _target.Get();
    return object == nullptr || object->IsDestroying();
}

// Example: delay 1, loop 2 seconds, 3 yoyo loops. Time 3.5 gives local 2.5, so loop 1 at fraction
// 0.25, turned around to 0.75.
TweenCore::LoopPoint TweenCore::PointAt(double time) const {
    const double local = std::max(0.0, time - std::max(delay, 0.0f));
    const double d = LoopDuration();
    LoopPoint p;
    if (d <= 0.0) {
        p.loop = Endless() ? 0 : LoopCount() - 1;
        p.fraction = time >= std::max(delay, 0.0f) ? 1.0 : 0.0;
    } else if (!Endless() && local >= d * static_cast<double>(LoopCount())) {
        // The exact end belongs to the last loop. In the example, local 6 would otherwise floor to
        // loop 3 at fraction 0 and show the start values.
        p.loop = LoopCount() - 1;
        p.fraction = 1.0;
    } else {
        p.loop = static_cast<int64_t>(std::floor(local / d));
        p.fraction = std::clamp((local - static_cast<double>(p.loop) * d) / d, 0.0, 1.0);
    }
    if (loopType == LoopType::Yoyo && (p.loop % 2) == 1) p.fraction = 1.0 - p.fraction;
    return p;
}

int64_t TweenCore::CompletedLoopsAt(double time) const {
    const double start = std::max(delay, 0.0f);
    if (time < start) return 0;
    const double d = LoopDuration();
    if (d <= 0.0) return Endless() ? 0 : LoopCount();
    auto n = static_cast<int64_t>(std::floor((time - start) / d));
    return Endless() ? n : std::min(n, LoopCount());
}

void TweenCore::Invoke(const std::function<void()>& fn) {
    if (!fn) return;
    std::function<void()> copy = fn;
    copy();
}

// Before the delay is over only the clock moves: nothing is rendered and no callback runs. The
// clock is stored first, so callbacks read the new time.
bool TweenCore::Advance(double newTime, bool fire) {
    if (!_active) return false;
    if (TargetGone()) {
        // A dead target stops a free tween quietly; inside a sequence the sequence's timing goes on without it.
        if (_parent) return true;
        Finish(false);
        return false;
    }
    const double full = FullDuration();
    newTime = std::clamp(newTime, 0.0, full);
    const double oldTime = _time;
    const bool wasComplete = _complete;
    _time = newTime;
    const double start = std::max(delay, 0.0f);
    if (!_initialized) {
        if (newTime < start) return true;
        _initialized = true;
        Startup();
    }
    if (!_started && newTime >= start) {
        _started = true;
        if (fire) {
            Invoke(onStart);
            if (!_active) return false;
        }
    }
    Render(PointAt(oldTime), PointAt(newTime), fire);
    if (!_active) return false;
    _complete = std::isfinite(full) && newTime >= full;
    if (fire) {
        Invoke(onUpdate);
        if (!_active) return false;
        // One step may cross several loops but fires onStepComplete once: going from 0 to 3
        // finished loops makes a single call.
        if (CompletedLoopsAt(newTime) > CompletedLoopsAt(oldTime)) {
            Invoke(onStepComplete);
            if (!_active) return false;
        }
        if (_complete && !wasComplete) {
            Invoke(onComplete);
            if (!_active) return false;
        }
    }
    // Tests _complete again after onComplete: a Restart inside that callback clears it, and the
    // tween then lives on. A nested tween is kept so its sequence can rewind it.
    if (_complete && !wasComplete && autoKill && !_parent) {
        Finish(true);
        return false;
    }
    return true;
}

void TweenCore::HoldForThisStep() {
    if (TweenManager::IsStepping()) _holdStep = TweenManager::StepNumber();
}

void TweenCore::Play() {
    // Holds only when resuming from a pause; otherwise a Play call on a running tween during the
    // tween phase could cost it that step.
    if (!_playing) HoldForThisStep();
    _playing = true;
}

void TweenCore::Tick(double dt) {
    if (!_active || !_playing || _complete || _parent) return;
    if (_holdStep != 0 && _holdStep == TweenManager::StepNumber()) return;
    Advance(_time + std::max(dt, 0.0), true);
}

void TweenCore::Complete() {
    if (!_active || _complete) return;
    if (!Endless()) {
        Advance(FullDuration(), true);
        return;
    }
    // An endless tween has no last loop: show the end of the current one.
    if (TargetGone()) {
        if (!_parent) Finish(false);
        return;
    }
    if (!_initialized) {
        _initialized = true;
        Startup();
    }
    LoopPoint from = PointAt(_time);
    // Fractions are already turned around for yoyo, so an odd loop, which runs backward, ends at 0
    // and an even one at 1.
    LoopPoint to{from.loop, loopType == LoopType::Yoyo && (from.loop % 2) == 1 ? 0.0 : 1.0};
    Render(from, to, true);
    if (!_active) return;
    _complete = true;
    Invoke(onUpdate);
    if (!_active) return;
    Invoke(onComplete);
    if (_active && autoKill && !_parent) Finish(true);
}

void TweenCore::Kill(bool complete) {
    if (!_active) return;
    if (_parent) {
        Log::Warning("[Tween] A tween inside a sequence cannot be killed on its own; kill the sequence");
        return;
    }
    if (complete && !_complete) Complete();
    // Complete may already have finished the tween through auto-kill or a callback; one with
    // auto-kill off is still active and ends here.
    if (_active) Finish(true);
}

void TweenCore::Restart(bool includeDelay) {
    if (!_active) return;
    if (!CheckWarn(_parent == nullptr, "[Tween] A tween inside a sequence restarts with its sequence")) return;
    RewindSilently();
    // Must follow the rewind, which sets the clock to 0; starting at the end of the delay skips
    // the wait.
    if (!includeDelay) _time = std::max(delay, 0.0f);
    _playing = true;
    HoldForThisStep();
}

void TweenCore::Goto(float position, bool andPlay) {
    if (!_active || _parent) return;
    // The position leaves the delay out, so position 2 with delay 1 is clock time 3.
    const double target = static_cast<double>(std::max(delay, 0.0f)) + std::max(position, 0.0f);
    if (target < _time) {
        RewindSilently();
        _started = true;  // a jump is not a new start
    }
    if (!_initialized) {
        _initialized = true;
        Startup();
    }
    _started = true;
    _playing = andPlay;
    if (andPlay) HoldForThisStep();
    Advance(target, false);
}

void TweenCore::RewindSilently() {
    _time = 0.0;
    _complete = false;
    _started = false;
    // Nested items go back first, then the start is rendered, but only if start values were taken
    // and the target still exists.
    OnRewind();
    if (_initialized && !TargetGone()) {
        LoopPoint zero;
        Render(zero, zero, false);
    }
}

void TweenCore::Finish(bool fireKill) {
    if (!_active) return;
    // Cleared before any callback, so a Kill called from onKill returns at once instead of
    // finishing twice.
    _active = false;
    _playing = false;
    OnFinished();
    if (fireKill) Invoke(onKill);
    onStart = nullptr;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

}  // namespace Engine
