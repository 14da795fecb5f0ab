#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTweenCore.h"

namespace Engine {

class Object;

// A handle to a tween made by Tweens (engine/tween/Tweens.h): settings and callbacks chain,
//
//     Tween t = Tweens::MoveLocalY(view, 3.0f, 0.4f).SetEase(Ease::OutBounce).OnComplete([this] { ++_moveDone; });
//
// Keep handles as long as you like: every call on a killed or finished tween (or an empty handle) does nothing,
// and IsActive() tells whether it is still running. Settings made after the tween started apply from the next
// loop at the earliest (delay and relative only before it starts). A tween plays by itself; it is stepped
// once a frame by the engine, scaled by Time::timeScale unless SetIgnoreTimeScale.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    // ---- settings (return the handle for chaining) ----
    // The ease over each loop (default: DefaultEase, OutQuad; sequences: Linear).
    Tween& SetEase(Ease ease);
    // Seconds to wait before the first loop (once, not between loops).
    Tween& SetDelay(float seconds);
    // Number of loops (-1: endless; 0 counts as 1) and what happens between them.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    // false: at its end the tween stays (complete) so that Restart can play it again; kill it when done.
    Tween& SetAutoKill(bool autoKill);
    // true: the end value (or path points) is an offset from the value at the start.
    Tween& SetRelative(bool relative = true);
    // true: runs on real frame time, unaffected by Time::timeScale.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // The object whose destruction stops the tween quietly; Tweens::Kill(target) finds it.
    Tween& SetTarget(Object* target);
    // What Tweens::Kill(id) matches (any pointer the caller likes).
    Tween& SetId(const void* id);
    // Starts from value instead of the current one, and shows value at once. The type must be the tween's value
    // type (float, Vector2, Vector3, Color); anything else is logged and ignored.
    template <class T>
    Tween& From(T value);

    // ---- callbacks (one each; setting one again replaces it) ----
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // ---- control ----
    // Stops the tween for good; with complete, it first jumps to its end values and fires OnComplete.
    void Kill(bool complete = false) const;
    // Jumps to the end values and fires OnComplete (then it is killed unless auto-kill is off).
    void Complete() const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    // Back to the start values and plays again, the delay included unless told otherwise.
    void Restart(bool includeDelay = true) const;
    // Shows the tween at position seconds (after the delay, loops included), without callbacks; paused unless
    // andPlay.
    void Goto(float position, bool andPlay = false) const;

    // ---- state ----
    // True until the tween is killed (or auto-killed at its end).
    bool IsActive() const { return _core && _core->IsActive(); }
    // True while active, not paused and not complete.
    bool IsPlaying() const { return _core && _core->IsPlaying(); }
    bool IsComplete() const { return _core && _core->IsComplete(); }
    // Seconds of one loop, or of all loops with the delay (endless: +infinity).
    double Duration(bool includeLoops = true) const;
    // Seconds on the tween's clock (delay included).
    double Elapsed() const { return _core ? _core->Time() : 0.0; }
    int64_t CompletedLoops() const { return _core ? _core->CompletedLoops() : 0; }

    // True when the handle refers to a tween (alive or not).
    explicit operator bool() const { return static_cast<bool>(_core); }
    friend bool operator==(const Tween& a, const Tween& b) { return a._core == b._core; }
    // The tween itself (for the tween module).
    const std::shared_ptr<TweenCore>& Core() const { return _core; }

private:
    std::shared_ptr<TweenCore> _core;
};

template <class T>
Tween& Tween::From(T value) {
    if (!_core) return *this;
    auto* typed = dynamic_cast<ValueTweenCore<T>*>(_core.get());
    if (!typed) {
        Log::Warning("[Tween] From: the value's type is not the tween's");
        return *this;
    }
    typed->SetFrom(value);
    return *this;
}

}  // namespace Engine
