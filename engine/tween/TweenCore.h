#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

class SequenceCore;
class TweenManager;

// The state and timing shared by every tween kind (value tweens, paths, sequences). Game code holds these through
// the Tween handle; only the tween module touches them directly.
//
// Time model: a tween's own clock runs from 0 to delay + duration × loops (endless loops: no end). The delay is
// waited once, before the first loop. The start values are taken when the delay is over (the first time), so a
// tween made now and delayed starts from wherever its target is then. Restart and loops reuse those start values.
class TweenCore {
public:
    // Where a clock time falls: loop index and the fraction of that loop, already turned around for the backward
    // half of a yoyo.
    struct LoopPoint {
        int64_t loop = 0;
        double fraction = 0.0;
    };

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- settings ----
    float delay = 0.0f;
    int32_t loops = 1;                   // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    bool autoKill = true;                // false: stays (complete, paused at the end) until killed
    bool ignoreTimeScale = false;        // true: runs on unscaled frame time
    bool relative = false;               // true: end values (or path points) are offsets from the start values
    const void* id = nullptr;            // what Tweens::Kill(id) matches (the target for tweens of a transform)

    std::function<void()> onStart;         // each time the tween starts playing after its delay (again after Restart)
    std::function<void()> onUpdate;        // after every step that moved the tween
    std::function<void()> onStepComplete;  // after a step in which one or more loops ended
    std::function<void()> onComplete;      // when the last loop ended, or on Kill(true) / Complete()
    std::function<void()> onKill;          // when the tween leaves the facility (killed or completed with auto-kill)

    // The object whose death stops this tween quietly (no callbacks); also sets id when none is set.
    void SetTarget(Object* target);
    // The duration of one loop in seconds (a sequence's is the end of its last item).
    virtual double LoopDuration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds > 0.0f ? seconds : 0.0f; }
    // delay + one loop × loops; +infinity for endless loops.
    double FullDuration() const;

    // ---- state ----
    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsInitialized() const { return _initialized; }
    // Seconds on the tween's own clock (delay included).
    double Time() const { return _time; }
    // Loops finished so far.
    int64_t CompletedLoops() const { return CompletedLoopsAt(_time); }
    // True when the target was set and has been destroyed (or is being destroyed).
    bool TargetGone() const;
    // The target object while it exists (nullptr without one).
    Object* TargetObject() const { return _hasTarget ? _target.Get() : nullptr; }

    // ---- control (top-level tweens; a tween inside a sequence follows its sequence) ----
    // One frame of dt seconds (the facility calls it).
    void Tick(double dt);
    // Jumps to the end values and fires OnComplete (endless loops: the end of one loop), then auto-kill applies.
    void Complete();
    // Leaves the facility: with complete the end values are set and OnComplete fires first. Killing a killed
    // tween does nothing.
    void Kill(bool complete);
    // Back to the start values and plays again (includeDelay: waits the delay again).
    void Restart(bool includeDelay);
    // Jumps to position seconds (delay excluded, loops included) without callbacks; plays on when andPlay.
    void Goto(float position, bool andPlay);
    // Leaves the facility without any callback (engine reset, dead targets).
    void KillSilently() { Finish(false); }
    void Pause() { _playing = false; }
    void Play();

protected:
    friend class SequenceCore;
    friend class TweenManager;

    // Takes the start values (once, when the delay is first over).
    virtual void Startup() {}
    // Shows the tween at `to`; `from` is where it was. fire: callbacks of nested tweens may run.
    virtual void Render(const LoopPoint& from, const LoopPoint& to, bool fire) = 0;
    // Puts nested items back to their start (sequences).
    virtual void OnRewind() {}
    // Marks nested items killed (sequences).
    virtual void OnFinished() {}

    // Moves the clock to newTime (clamped to the tween's span) and shows it; fire: callbacks run. Returns false
    // when the tween was killed on the way.
    bool Advance(double newTime, bool fire);
    // Back to time 0 without callbacks (start values shown if they were taken).
    void RewindSilently();
    // Leaves the facility; fireKill: OnKill runs. Drops the callbacks (a callback that holds its own handle
    // would otherwise keep the tween alive forever).
    void Finish(bool fireKill);
    LoopPoint PointAt(double time) const;
    int64_t CompletedLoopsAt(double time) const;
    bool Endless() const { return loops < 0; }
    int64_t LoopCount() const { return loops == 0 ? 1 : loops; }
    // Started again inside the tween phase: wait for the next phase, like a tween made there.
    void HoldForThisStep();
    // Runs a callback through a copy, so that killing the tween inside it cannot free the running function.
    static void Invoke(const std::function<void()>& fn);

    double _duration = 0.0;
    double _time = 0.0;
    bool _initialized = false;  // start values taken
    bool _started = false;      // OnStart delivered in this play
    bool _complete = false;
    bool _active = true;
    bool _playing = true;
    bool _hasTarget = false;
    Ref<Object> _target;
    SequenceCore* _parent = nullptr;
    uint64_t _holdStep = 0;  // the tween phase in which it was restarted or resumed: it waits for the next one
};

}  // namespace Engine
