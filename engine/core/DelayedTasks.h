#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"

namespace Engine {

// Identifies a delayed task; Cancel() drops it before it runs.
struct DelayHandle {
    uint64_t id = 0;
    // Drops the task if it has not run yet.
    void Cancel() const;
    // True while the task waits.
    bool IsPending() const;
    explicit operator bool() const { return id != 0; }
};

// Tasks that run on the main thread after a delay in milliseconds, in the delayed-task phase of a frame.
// The delay counts unscaled frame time (the frame clock, not the wall clock, and not slowed by timeScale):
// a task made in frame F runs in the first frame after F in which the unscaled time added since F reaches
// ms / 1000 (within 1e-6 s); Delay(0) runs in the next frame. Tasks due in the same frame run in the order they
// were made. A task made by a task waits for a later frame.
class DelayedTasks {
public:
    // Schedules fn after ms milliseconds (negative counts as 0).
    static DelayHandle Add(int32_t ms, std::function<void()> fn);
    // Same, but the task is dropped when owner has been freed by then.
    static DelayHandle Add(int32_t ms, Ref<Object> owner, std::function<void()> fn);
    // Drops a waiting task.
    static void Cancel(DelayHandle handle);
    // True while the task waits.
    static bool IsPending(DelayHandle handle);
    // Number of waiting tasks.
    static size_t Count();

    // ---- used by the frame loop ----
    // The delayed-task phase: runs the due tasks.
    static void RunDue();
    // Drops every task (engine reset).
    static void Clear();
};

// Schedules fn on the main thread after ms milliseconds of unscaled frame time (DelayedTasks::Add).
inline DelayHandle Delay(int32_t ms, std::function<void()> fn) { return DelayedTasks::Add(ms, std::move(fn)); }
// Same, dropped when owner was freed before the task is due.
inline DelayHandle Delay(int32_t ms, Ref<Object> owner, std::function<void()> fn) {
    return DelayedTasks::Add(ms, std::move(owner), std::move(fn));
}

}  // namespace Engine
