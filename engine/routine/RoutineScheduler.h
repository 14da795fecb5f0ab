#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/routine/Routine.h"

namespace Engine {

class Component;

// Runs every started routine. Timing rules (frame F = the frame in which the wait began, or the last finished
// frame when it began between frames):
// - NextFrame: resumes in the routine phase of frame F+1.
// - WaitSeconds{t}: from frame F+1 on, each routine phase adds that frame's Time::deltaTime(); resumes in the
//   first frame where the sum reaches t (within 1e-6 s, so that 60 fixed steps of 1/60 make one second).
//   WaitSeconds{0} therefore waits one frame. WaitSecondsRealtime does the same with unscaled time.
// - WaitUntil{p}: p() is checked in each routine phase from frame F+1 on; resumes in the first where it is true.
// - EndOfFrame: resumes in the end-of-frame phase of frame F (of F+1 when awaited in that phase itself).
// - co_await child: the child runs at once; the parent resumes in the routine phase of the frame after the one
//   in which the child ended.
// Routines are resumed in the order they were started; routines of a host that is being destroyed are skipped.
// Stopping a routine destroys its coroutine frames (locals are destructed); a routine that stops itself runs on
// until its next wait.
class RoutineScheduler {
public:
    // Starts routine on host (Component::StartRoutine forwards here).
    static RoutineHandle Start(Component* host, Routine routine);
    // Stops the routine if host hosts it.
    static void Stop(const Component* host, RoutineHandle handle);
    // Stops every routine hosted by host.
    static void StopAll(const Component* host);
    // True while the routine runs.
    static bool IsRunning(RoutineHandle handle);
    // Number of running routines.
    static size_t Count();

    // ---- used by the frame loop ----
    // The routine phase: resumes routines waiting for a frame, time or condition.
    static void RunFramePhase();
    // The end-of-frame phase: resumes routines waiting for EndOfFrame.
    static void RunEndOfFramePhase();
    // Stops everything (engine reset).
    static void Clear();
};

}  // namespace Engine
