/*
 * Checks when routines, coroutines run by a component, resume, and how they nest, stop and free
 * their locals. Small coroutines append marks with the frame number to one shared list; a test
 * starts them on a host component, advances the engine with StepFrames, then compares the list or
 * its last entry, so order and timing are checked together. Frame numbers are absolute, and a mark
 * made before the first step reads @0. Tests of stopping count destructor runs of locals held in
 * suspended coroutines, and RoutineScheduler::Count() tells how many routines are left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"

using Engine::GameObject;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Time;

namespace {
// Marks are "<tag>@<frame>" so that tests read which frame each step ran in.
std::vector<std::string> g_marks;
void Mark(const std::string& tag) { g_marks.push_back(tag + "@" + std::to_string(Time::frameCount())); }

// Started at frame 0 with n = 3, this marks begin@0 inside StartRoutine and end@3 after three
// resumes.
Routine Frames(int n) {
    Mark("begin");
    for (int i = 0; i < n; ++i) co_await Engine::NextFrame{};
    Mark("end");
}

Routine Seconds(float s) {
    co_await Engine::WaitSeconds{s};
    Mark("seconds");
}

Routine Realtime(float s) {
    co_await Engine::WaitSecondsRealtime{s};
    Mark("realtime");
}

Routine Child(int frames) {
    Mark("child-begin");
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
    Mark("child-end");
}

Routine Parent(int childFrames) {
    Mark("parent-begin");
    co_await Child(childFrames);
    Mark("parent-after");
}

// The coroutine frame stores only the pointer, and the condition reads through it on each check,
// so the flag must outlive the routine.
Routine Until(const bool* flag) {
    co_await Engine::WaitUntil{[flag] { return *flag; }};
    Mark("until");
}

Routine EndOfFrameTwice() {
    co_await Engine::EndOfFrame{};
    Mark("eof1");
    co_await Engine::EndOfFrame{};
    Mark("eof2");
}

// The wait comes first so that the exception leaves a resume made during a frame, not the
// StartRoutine call.
Routine Throws() {
    co_await Engine::NextFrame{};
    throw std::runtime_error("boom");
}

Routine ParentOfThrower() {
    co_await Throws();
    Mark("never");
}

// Counts destructor runs through a pointer, so a test can see that a suspended coroutine frame was
// really freed, and freed once. The counter must outlive the frame.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

// The wait is far longer than the tests step, so the guard's destructor can run only because the
// suspended frame is destroyed, not because the body finished.
Routine HoldsGuard(int* destroyed) {
    Guard g{destroyed};
    co_await Engine::WaitSeconds{100.0f};
    Mark("never");
}

struct Host : Engine::Component {
    std::string name;
    // A member coroutine keeps just the this pointer in its frame. If it resumed after the host
    // was gone, the write to name would go to freed memory, which is why the host's end has to
    // stop it.
    Routine Touch() {
        co_await Engine::WaitSeconds{0.1f};
        name = "touched";  // must never run on a destroyed host
        Mark("touched");
    }
};
}  // namespace

// The host pointer is raw and does not notice destruction; a test that destroys the host's object
// checks it through a Ref instead.
class RoutineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is a global and would otherwise carry marks over from the previous test.
        g_marks.clear();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsSynchronouslyToFirstWaitThenOneStepPerFrame) {
    // The first mark appears without a step because StartRoutine runs the body up to its first
    // wait before it returns.
    RoutineHandle h = host->StartRoutine(Frames(3));
    EXPECT_EQ(g_marks, (std::vector<std::string>{"begin@0"}));
    EXPECT_TRUE(h.IsRunning());
    // Two frames more than needed, to show that a finished routine is not resumed again.
    StepFrames(5);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"begin@0", "end@3"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, WaitSecondsResumesOnExactFramesOfScaledTime) {
    struct Case {
        float seconds;
        float timeScale;
        float dt;
        const char* expected;
    };
    // 0.5 s at scale 2 needs 0.25 s of unscaled time, so 15 frames instead of 30. With dt 0.03,
    // 0.1 s has not passed after three frames (0.09) but has after four (0.12). A wait of zero
    // still resumes in the next frame, not at once.
    const Case cases[] = {
        {0.0f, 1, kFrame, "seconds@1"},    {0.5f, 1, kFrame, "seconds@30"}, {1.0f, 1, kFrame, "seconds@60"},
        {0.5f, 0.5f, kFrame, "seconds@60"}, {0.5f, 2, kFrame, "seconds@15"}, {0.1f, 1, 0.03f, "seconds@4"},
        {0.2f, 1, 0.1f, "seconds@2"},
    };
    for (const Case& c : cases) {
        // The expected marks hold absolute frame numbers, so each case needs a frame count that
        // starts from 0 again. The reset also drops earlier objects, hence a new host per case.
        Engine::Reset();
        g_marks.clear();
        Time::SetTimeScale(c.timeScale);
        GameObject::Create("H")->AddComponent<Host>()->StartRoutine(Seconds(c.seconds));
        StepFrames(200, c.dt);
        EXPECT_EQ(g_marks, (std::vector<std::string>{c.expected}))
            << c.seconds << " s at scale " << c.timeScale << ", dt " << c.dt;
    }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesWaitSecondsButNotRealtime) {
    Time::SetTimeScale(0.0f);
    host->StartRoutine(Seconds(0.5f));
    host->StartRoutine(Realtime(0.5f));
    // All 100 frames add nothing to the scaled wait, while the realtime one ends on frame 30. The
    // scaled wait then needs its full 30 frames after the scale returns to 1: 100 + 30 = 130.
    StepFrames(100);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"realtime@30"}));
    Time::SetTimeScale(1.0f);
    StepFrames(30);
    EXPECT_EQ(g_marks.back(), "seconds@130");
}

TEST_F(RoutineTest, WaitStartedDuringAFrameCountsFromTheNextFrame) {
    struct Starter : Engine::Component {
        void Update() override {
            // The time step of frame 5 itself must not count towards the wait: 30 full frames
            // follow, which gives 35 and not 34.
            if (Time::frameCount() == 5) StartRoutine(Seconds(0.5f));
        }
    };
    GameObject::Create("S")->AddComponent<Starter>();
    StepFrames(40);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"seconds@35"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndParentResumesTheFrameAfterItEnds) {
    host->StartRoutine(Parent(2));
    EXPECT_EQ(g_marks, (std::vector<std::string>{"parent-begin@0", "child-begin@0"}));
    // The child ends on frame 2, and the parent is resumed on frame 3 rather than within the same
    // resume.
    StepFrames(4);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"parent-begin@0", "child-begin@0", "child-end@2", "parent-after@3"}));
}

TEST_F(RoutineTest, NestedRoutineThatEndsWithoutWaitingStillCostsOneFrame) {
    host->StartRoutine(Parent(0));
    EXPECT_EQ(g_marks, (std::vector<std::string>{"parent-begin@0", "child-begin@0", "child-end@0"}));
    StepFrames(2);
    EXPECT_EQ(g_marks.back(), "parent-after@1");
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool flag = true;  // already true: still resumes in the next frame, not at once
    host->StartRoutine(Until(&flag));
    EXPECT_TRUE(g_marks.empty());
    StepFrames(1);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"until@1"}));
    flag = false;
    host->StartRoutine(Until(&flag));
    // The routine starts after frame 1, so frames 2, 3 and 4 find the flag false and frame 5 is
    // the first to find it true.
    StepFrames(3);
    flag = true;
    StepFrames(1);
    EXPECT_EQ(g_marks.back(), "until@5");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterRenderOfTheSameFrame) {
    struct Starter : Engine::Component {
        void Update() override {
            // Started in the Update of frame 2, the first wait still ends in frame 2. The second
            // wait begins when that frame's end is already being handled, so it has to move on to
            // frame 3 instead of resuming twice in one frame.
            if (Time::frameCount() == 2) StartRoutine(EndOfFrameTwice());
        }
    };
    GameObject::Create("S")->AddComponent<Starter>();
    StepFrames(4);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"eof1@2", "eof2@3"}));
}

TEST_F(RoutineTest, StopByHandleAllAndLocalsAreDestroyed) {
    int destroyed = 0;
    RoutineHandle a = host->StartRoutine(HoldsGuard(&destroyed));
    RoutineHandle b = host->StartRoutine(HoldsGuard(&destroyed));
    host->StartRoutine(HoldsGuard(&destroyed));
    // Stopping frees the frame at once: the guard count is already 1 with no step in between.
    host->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    EXPECT_EQ(destroyed, 1);
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    other->StopRoutine(b);  // not its routine
    EXPECT_TRUE(b.IsRunning());
    host->StopAllRoutines();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, HostDestroyedOrDeactivatedStopsItsRoutines) {
    int destroyed = 0;
    Engine::Ref<Host> ref(host);
    host->StartRoutine(host->Touch());
    host->StartRoutine(HoldsGuard(&destroyed));
    // Destruction takes effect at the end of the next frame. The 30 steps would be ample for the
    // 0.1 s wait in Touch, so an empty mark list proves that it was stopped.
    GameObject::Destroy(host->gameObject());
    StepFrames(30);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(g_marks.empty());
    EXPECT_EQ(destroyed, 1);

    auto* second = GameObject::Create("Second")->AddComponent<Host>();
    second->StartRoutine(HoldsGuard(&destroyed));
    // Unlike destruction, deactivation stops the routines inside the call, so the count rises
    // without a step.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(destroyed, 2);
    LogCapture capture;
    EXPECT_FALSE(second->StartRoutine(Frames(1)));  // refused on an inactive host
    EXPECT_TRUE(capture.Contains("Routine not started"));
    second->gameObject()->SetActive(true);
    second->SetEnabled(false);  // a disabled host keeps its routines running
    // Frame 30 has passed, so a one-frame routine ends on 31. Starting it here also shows that a
    // disabled host, unlike an inactive one, accepts new routines.
    second->StartRoutine(Frames(1));
    StepFrames(1);
    EXPECT_EQ(g_marks.back(), "end@31");
}

TEST_F(RoutineTest, ExceptionIsLoggedAndStopsTheWholeRoutine) {
    LogCapture capture;
    RoutineHandle h = host->StartRoutine(ParentOfThrower());
    // The child throws on frame 1. The parent is not resumed as if the child had ended normally,
    // so its mark stays out.
    StepFrames(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_TRUE(g_marks.empty());
}

TEST_F(RoutineTest, RoutineCanStopItselfAndStartOthers) {
    struct SelfStopper : Engine::Component {
        RoutineHandle self;
        Routine Body() {
            co_await Engine::NextFrame{};
            // The new routine runs to its first wait inside this call, which puts begin@1 ahead of
            // after-stop@1.
            StartRoutine(Frames(1));
            // The body is executing here, so its frame cannot be freed yet; the stop takes effect
            // at the next wait, from which it is not resumed.
            StopRoutine(self);
            Mark("after-stop");  // runs on to its next wait
            co_await Engine::NextFrame{};
            Mark("never");
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<SelfStopper>();
    // The handle is stored only after StartRoutine returns. That is early enough because Body
    // waits a frame before it reads self.
    s->self = s->StartRoutine(s->Body());
    StepFrames(3);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"begin@1", "after-stop@1", "end@2"}));
}

TEST_F(RoutineTest, UnstartedRoutineIsFreedWithoutRunning) {
    {
        // Calling the coroutine only creates it suspended. Had the body begun eagerly, begin would
        // be in the list.
        Routine r = Frames(1);
        EXPECT_TRUE(static_cast<bool>(r));
    }
    EXPECT_TRUE(g_marks.empty());
}

TEST_F(RoutineTest, ResetFreesEverySuspendedFrameEvenWhenALocalStartsARoutine) {
    // A local whose destructor starts a routine elsewhere (a "finish the fade" guard) while frames are freed.
    struct StartsOnDestruction {
        Host* other;
        int* destroyed;
        ~StartsOnDestruction() {
            ++*destroyed;
            other->StartRoutine(HoldsGuard(destroyed));
        }
    };
    struct Local {
        static Routine Body(Host* other, int* destroyed) {
            StartsOnDestruction s{other, destroyed};
            co_await Engine::WaitSeconds{100.0f};
        }
    };
    int destroyed = 0;
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    host->StartRoutine(HoldsGuard(&destroyed));
    host->StartRoutine(Local::Body(other, &destroyed));
    for (int i = 0; i < 2; ++i) host->StartRoutine(HoldsGuard(&destroyed));
    StepFrames(2);
    // Four routines are suspended here. Freeing the second starts a fifth on the other host while
    // the reset is under way, and that one has to be freed too, hence a count of 5.
    Engine::Reset();
    EXPECT_EQ(destroyed, 5) << "every frame's locals ran their destructors, the late one too";
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);

    // The same through StopAllRoutines.
    destroyed = 0;
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    other = GameObject::Create("Other")->AddComponent<Host>();
    h->StartRoutine(HoldsGuard(&destroyed));
    h->StartRoutine(Local::Body(other, &destroyed));
    RoutineHandle last = h->StartRoutine(HoldsGuard(&destroyed));
    // Only this host's three frames are freed. The routine started on Other by the destructor
    // belongs to another host, so it stays suspended and its guard is not counted.
    h->StopAllRoutines();
    EXPECT_FALSE(last.IsRunning());
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 1u);  // the one started on Other
}

// The predicate is taken by value so that the coroutine frame owns it; a reference to the caller's
// temporary would dangle after the first wait.
Routine WaitsOn(std::function<bool()> predicate) {
    co_await Engine::WaitUntil{std::move(predicate)};
    Mark("until");
}

TEST_F(RoutineTest, ThrowingWaitUntilConditionIsLoggedAndStopsOnlyThatRoutine) {
    LogCapture capture;
    int calls = 0;
    RoutineHandle bad = host->StartRoutine(WaitsOn([&calls]() -> bool {
        ++calls;
        throw std::runtime_error("condition broke");
    }));
    RoutineHandle good = host->StartRoutine(Frames(3));
    EXPECT_NO_THROW(StepFrames(4));
    EXPECT_TRUE(capture.Contains("condition broke"));
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_FALSE(good.IsRunning());
    // One call means that the failed condition was not tried again on frames 2 to 4.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"begin@0", "end@3"}));
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilConditionMayStopItsOwnRoutine) {
    // The condition's captures must stay alive while it runs, although stopping frees the wait.
    std::string tag = "a long tag that lives on the heap, beyond the small-string buffer";
    // The condition returns true after the stop, yet "until" must not be marked: the stop wins
    // over the result.
    RoutineHandle h = host->StartRoutine(WaitsOn([this, tag]() {
        host->StopAllRoutines();
        Mark(tag);
        return true;
    }));
    StepFrames(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(g_marks, (std::vector<std::string>{tag + "@1"}));
}

TEST_F(RoutineTest, StoppingTheChildsHostOrDestroyingTheParentsHost) {
    // A parent waiting for a routine of another host: stopping that one lets the parent go on.
    struct Waiter : Engine::Component {
        Routine WaitFor(RoutineHandle child) {
            // The handle is captured by value and polled once per frame. It only observes the
            // child, which belongs to another host, so a stopped child looks the same as a
            // finished one.
            co_await Engine::WaitUntil{[child] { return !child.IsRunning(); }};
            Mark("parent-after");
        }
    };
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    RoutineHandle child = other->StartRoutine(Frames(100));
    auto* waiter = GameObject::Create("W")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->WaitFor(child));
    StepFrames(2);
    other->StopRoutine(child);
    StepFrames(1);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"begin@0", "parent-after@3"}));

    // The parent's host destroyed while its awaited child waits: both frames go, nothing runs on.
    int destroyed = 0;
    struct Nest : Engine::Component {
        static Routine Inner(int* destroyed) {
            Guard g{destroyed};
            co_await Engine::WaitSeconds{1.0f};
            Mark("inner-end");
        }
        static Routine Outer(int* destroyed) {
            Guard g{destroyed};
            co_await Inner(destroyed);
            Mark("outer-end");
        }
    };
    auto* nest = GameObject::Create("N")->AddComponent<Nest>();
    nest->StartRoutine(Nest::Outer(&destroyed));
    GameObject::Destroy(nest->gameObject());
    // The inner wait of 1 s would end within these 120 frames, so missing marks mean that both
    // frames were destroyed, and a count of 2 confirms it.
    StepFrames(120);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(g_marks.back(), "parent-after@3");
}

Routine WaitsHolding(std::shared_ptr<int> token, int* destroyed) {
    Guard g{destroyed};
    auto ready = [token] { return *token == 1; };  // named: it owns a shared_ptr (see WaitUntil)
    co_await Engine::WaitUntil{ready};
    Mark("never");
}

TEST_F(RoutineTest, RoutineStoppedInWaitUntilFreesWhatTheConditionHoldsExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void(Host*, RoutineHandle)> stop;
    };
    const Case cases[] = {
        {"stopped by handle", [](Host* h, RoutineHandle r) { h->StopRoutine(r); }},
        {"host destroyed", [](Host* h, RoutineHandle) { GameObject::Destroy(h->gameObject()); }},
        {"host deactivated", [](Host* h, RoutineHandle) { h->gameObject()->SetActive(false); }},
        {"engine reset", [](Host*, RoutineHandle) { Engine::Reset(); }},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        g_marks.clear();
        // The value stays 0, so the condition never holds and the routine can end only through the
        // stop under test.
        auto token = std::make_shared<int>(0);
        int destroyed = 0;
        auto* h = GameObject::Create("H")->AddComponent<Host>();
        RoutineHandle r = h->StartRoutine(WaitsHolding(token, &destroyed));
        StepFrames(2);
        c.stop(h, r);
        StepFrames(1);
        // The parameter, the lambda and the wait may all hold copies of the token. A count of 1
        // leaves just the test's own pointer, so every other copy was released.
        EXPECT_EQ(token.use_count(), 1) << c.name;
        EXPECT_EQ(destroyed, 1) << c.name;
        EXPECT_TRUE(g_marks.empty()) << c.name;
        EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u) << c.name;
    }
}
