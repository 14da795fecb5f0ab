#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, Until };

// One started routine: the stack of coroutine frames (the started one at the bottom, the awaited child on top)
// and what the top one waits for.
class RoutineRun {
public:
    uint64_t id = 0;
    const Component* host = nullptr;
    Ref<Component> hostRef;
    std::vector<Routine::Handle> stack;
    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;  // frame in which the wait began
    double seconds = 0.0;
    double elapsed = 0.0;
    std::function<bool()> predicate;
    bool executing = false;
    bool stopRequested = false;
    bool finished = false;

    void SetWait(WaitKind kind) {
        wait = kind;
        waitFrame = Time::frameCount();
        elapsed = 0.0;
    }

    // Destroys every frame, top first.
    void DestroyFrames() {
        while (!stack.empty()) {
            Routine::Handle h = stack.back();
            stack.pop_back();
            h.destroy();
        }
        predicate = nullptr;
        finished = true;
    }
};

namespace {
constexpr double kTolerance = 1e-6;
std::vector<std::unique_ptr<RoutineRun>> g_runs;
uint64_t g_nextId = 1;
bool g_inEndOfFramePhase = false;
int g_phaseDepth = 0;  // > 0 while a phase iterates g_runs (so finished runs are removed afterwards)

RoutineRun* FindRun(uint64_t id) {
    for (auto& r : g_runs) {
        if (r->id == id && !r->finished) return r.get();
    }
    return nullptr;
}

void LogError(const RoutineRun& run, std::exception_ptr error, const char* where = "") {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string hostName = "(gone)";
    if (Component* host = run.hostRef.Get()) hostName = host->gameObject()->name();
    Log::Error("[Engine] Routine on \"" + hostName + "\" stopped by an exception" + where + ": " + what);
}

// After the frame h returned control: if it ended, pop it; a finished child lets its parent resume in the
// next frame, an exception stops the whole run.
void Settle(RoutineRun& run, Routine::Handle h) {
    if (run.stack.empty() || run.stack.back() != h || !h.done()) return;
    std::exception_ptr error = h.promise().error;
    run.stack.pop_back();
    h.destroy();
    if (error) {
        LogError(run, error);
        // The awaiting frames may be inside await_suspend right now: free them once control is back here.
        run.stopRequested = true;
        if (!run.executing) run.DestroyFrames();
        return;
    }
    if (run.stack.empty()) {
        run.finished = true;
    } else {
        run.SetWait(WaitKind::NextFrame);
    }
}

void Resume(RoutineRun& run) {
    if (run.finished || run.stack.empty()) return;
    run.executing = true;
    run.wait = WaitKind::None;
    run.predicate = nullptr;
    Routine::Handle h = run.stack.back();
    h.resume();
    Settle(run, h);
    run.executing = false;
    if (run.stopRequested) run.DestroyFrames();
}

void StopRun(RoutineRun& run) {
    if (run.finished) return;
    if (run.executing) {
        run.stopRequested = true;  // ends at its next wait
    } else {
        run.DestroyFrames();
    }
}

// The WaitUntil condition of a run, evaluated as part of the run: a condition that stops its own routine
// (which frees the condition) takes effect once it returned, and one that throws stops the routine like an
// exception in its body.
bool ConditionHolds(RoutineRun& run) {
    if (!run.predicate) return true;
    run.executing = true;
    bool holds = false;
    try {
        holds = run.predicate();
    } catch (...) {
        LogError(run, std::current_exception(), " in its WaitUntil condition");
        run.stopRequested = true;
    }
    run.executing = false;
    if (run.stopRequested) {
        run.DestroyFrames();
        return false;
    }
    return holds;
}

void Compact() {
    if (g_phaseDepth == 0) std::erase_if(g_runs, [](const auto& r) { return r->finished; });
}

RoutineRun* RunOf(Routine::Handle h) {
    RoutineRun* run = h.promise().run;
    if (!run) Log::Error("[Engine] A routine waited without being started on a host");
    return run;
}
}  // namespace

// ---- Routine ---------------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::Awaiter::await_suspend(Handle parent) const {
    RoutineRun* run = RunOf(parent);
    if (!run) {
        child.destroy();
        return false;
    }
    child.promise().run = run;
    run->stack.push_back(child);
    run->wait = WaitKind::None;
    child.resume();
    Settle(*run, child);
    return true;
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }

// ---- waits ----------------------------------------------------------------------------------------------

void NextFrame::await_suspend(Routine::Handle h) const {
    if (RoutineRun* run = RunOf(h)) run->SetWait(WaitKind::NextFrame);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    if (RoutineRun* run = RunOf(h)) {
        run->SetWait(WaitKind::Seconds);
        run->seconds = seconds;
    }
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const {
    if (RoutineRun* run = RunOf(h)) {
        run->SetWait(WaitKind::Realtime);
        run->seconds = seconds;
    }
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    if (RoutineRun* run = RunOf(h)) {
        run->SetWait(WaitKind::EndOfFrame);
        if (g_inEndOfFramePhase) run->waitFrame = Time::frameCount() + 1;
    }
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    if (RoutineRun* run = RunOf(h)) {
        run->SetWait(WaitKind::Until);
        run->predicate = predicate;
    }
}

// ---- scheduler ------------------------------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine) return {};
    if (!host || !host->gameObject() || host->IsDestroying() || !host->gameObject()->activeInHierarchy()) {
        Log::Warning(std::string("[Engine] Routine not started: its host ") +
                     (host && host->gameObject() ? "\"" + host->gameObject()->name() + "\" is inactive or destroyed"
                                                 : "is missing"));
        return {};  // the routine's frame is freed with `routine`
    }
    auto run = std::make_unique<RoutineRun>();
    run->id = g_nextId++;
    run->host = host;
    run->hostRef = host;
    Routine::Handle h = routine.Release();
    h.promise().run = run.get();
    run->stack.push_back(h);
    RoutineRun* raw = run.get();
    g_runs.push_back(std::move(run));
    RoutineHandle handle{raw->id};
    ++g_phaseDepth;  // the routine may start or stop others while it runs
    Resume(*raw);
    --g_phaseDepth;
    Compact();
    return handle;
}

void RoutineScheduler::Stop(const Component* host, RoutineHandle handle) {
    RoutineRun* run = FindRun(handle.id);
    ++g_phaseDepth;  // the frames' destructors may start or stop routines
    if (run && run->host == host) StopRun(*run);
    --g_phaseDepth;
    Compact();
}

void RoutineScheduler::StopAll(const Component* host) {
    // Index loop: destroying frames runs destructors, which may start routines (appended); the depth keeps
    // finished runs in place until the loop is over, so that none is skipped.
    ++g_phaseDepth;
    for (size_t i = 0; i < g_runs.size(); ++i) {
        if (g_runs[i]->host == host) StopRun(*g_runs[i]);
    }
    --g_phaseDepth;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) { return handle.id != 0 && FindRun(handle.id) != nullptr; }

size_t RoutineScheduler::Count() {
    return static_cast<size_t>(std::count_if(g_runs.begin(), g_runs.end(), [](const auto& r) { return !r->finished; }));
}

void RoutineScheduler::RunFramePhase() {
    const int64_t frame = Time::frameCount();
    ++g_phaseDepth;
    // Routines started during the phase ran up to their first wait already: only the ones present now.
    const size_t count = g_runs.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRun& run = *g_runs[i];
        if (run.finished || run.executing) continue;
        Component* host = run.hostRef.Get();
        if (!host) {
            StopRun(run);
            continue;
        }
        if (host->IsDestroying() || run.waitFrame >= frame) continue;
        bool due = false;
        switch (run.wait) {
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::Seconds:
            case WaitKind::Realtime:
                run.elapsed += run.wait == WaitKind::Seconds ? Time::deltaTime() : Time::unscaledDeltaTime();
                due = run.elapsed + kTolerance >= run.seconds;
                break;
            case WaitKind::Until: due = ConditionHolds(run); break;
            case WaitKind::EndOfFrame:
            case WaitKind::None: break;
        }
        if (due && !run.finished) Resume(run);
    }
    --g_phaseDepth;
    Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
    const int64_t frame = Time::frameCount();
    ++g_phaseDepth;
    g_inEndOfFramePhase = true;
    const size_t count = g_runs.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRun& run = *g_runs[i];
        if (run.finished || run.executing || run.wait != WaitKind::EndOfFrame || run.waitFrame > frame) continue;
        Component* host = run.hostRef.Get();
        if (!host || host->IsDestroying()) continue;
        Resume(run);
    }
    g_inEndOfFramePhase = false;
    --g_phaseDepth;
    Compact();
}

void RoutineScheduler::Clear() {
    // Routines started by destructors of the freed frames are appended and freed by the same loop.
    ++g_phaseDepth;
    for (size_t i = 0; i < g_runs.size(); ++i) {
        g_runs[i]->executing = false;
        g_runs[i]->DestroyFrames();
    }
    --g_phaseDepth;
    if (g_phaseDepth == 0) g_runs.clear();
}

}  // namespace Engine
