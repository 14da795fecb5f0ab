#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

class RoutineRun;

// A timed sequence written as a C++20 coroutine:
//
//     Engine::Routine Blink(Sprite* s) {
//         co_await Engine::WaitSeconds{0.5f};
//         s->Hide();
//         co_await Engine::NextFrame{};
//         co_await Other();                 // runs Other() now; this one resumes in the frame after it ends
//     }
//     handle = component->StartRoutine(Blink(sprite));
//
// A Routine does nothing until it is started on a host component (Component::StartRoutine) or awaited by another
// routine; then it runs at once up to its first wait. Each frame the loop resumes the routines whose wait is over,
// in the order they were started (see engine/routine/RoutineScheduler.h for the exact timing rules).
// An exception escaping a routine is logged and stops it (and the routines awaiting it).
// Keep routines plain functions or member functions with parameters by value: a capturing lambda that is itself
// a coroutine dangles once the lambda object is gone.
class Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr error;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    // Awaiting a routine: it runs at once up to its first wait; the awaiting routine resumes in the first frame
    // after the frame in which it ended (also when it ends without waiting).
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent) const;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is freed here.
    ~Routine();

    // True while this object still holds an unstarted coroutine.
    explicit operator bool() const noexcept { return static_cast<bool>(_handle); }
    // Hands the coroutine over (the caller then owns its frame).
    Handle Release() noexcept {
        Handle h = _handle;
        _handle = nullptr;
        return h;
    }
    // co_await OtherRoutine();
    Awaiter operator co_await() noexcept { return Awaiter{Release()}; }

private:
    Handle _handle;
};

// Identifies a started routine, for StopRoutine; empty (0) when the start was refused.
struct RoutineHandle {
    uint64_t id = 0;
    // True while the routine has not finished and was not stopped.
    bool IsRunning() const;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// ---- waits: co_await one of these inside a Routine ----------------------------------------------------

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes once this much game time (scaled by Time::timeScale) has passed in the frames after the wait began.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Like WaitSeconds, counting unscaled frame time.
struct WaitSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering (awaited at the end of a frame: the next one's end).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame after the wait began in which predicate() is true (checked once per frame, only
// while the host lives). A predicate that throws is logged and stops its routine. It may outlive what it
// captured (another object destroyed meanwhile): capture such objects as Ref<T> and test them, not as raw
// pointers.
//
// Temporaries made inside a co_await expression: GCC 12 (our compiler) copies some of them bitwise into the
// coroutine frame and destroys both copies, so a temporary that owns memory is freed twice. Hence this type has
// constructors (an aggregate awaiter is one of those temporaries), and a lambda written inline may only capture
// trivially destructible values (this, pointers, numbers, handles of routines). One that captures a string, a
// shared_ptr or a Ref must be a named local first (refused at compile time otherwise):
//     auto ready = [target] { return !target || target->IsDone(); };   // target: Ref<View>
//     co_await Engine::WaitUntil{ready};
struct WaitUntil {
    std::function<bool()> predicate;

    WaitUntil() = default;
    // From a named std::function (copied) or std::move of one.
    WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}  // NOLINT: WaitUntil{f}
    // From a lambda or other callable.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>> &&
                                                std::is_invocable_r_v<bool, F&>>>
    WaitUntil(F&& condition) : predicate(std::forward<F>(condition)) {  // NOLINT: WaitUntil{[..] {..}}
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "a lambda written inside co_await WaitUntil{...} may only capture trivially destructible "
                      "values: make it a named local first (see WaitUntil in engine/routine/Routine.h)");
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace Engine
