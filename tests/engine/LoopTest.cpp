/*
 * Steps the engine frame by frame and checks what runs, in which order and in which frame: update
 * phases, hooks, pause, quit, delayed tasks, the clock and resets. Callbacks and components append
 * to a log or counter, and tests that log during setup clear it before the part they measure.
 * Tests with a table of cases call Engine::Reset before each one, so frame numbers count from 1
 * again and no time scale carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/DelayedTasks.h"
#include "engine/core/Hooks.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "tests/engine/Recorder.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"

using Engine::GameObject;
using Engine::HookPhase;
using Engine::Hooks;
using Engine::Ref;
using Log = std::vector<std::string>;

class LoopTest : public EngineFixture {
protected:
    Log log;
};

TEST_F(LoopTest, PhasesRunInFrameOrder) {
    struct Probe : Engine::Component {
        Log* log = nullptr;
        void Update() override { log->push_back("Update"); }
        void LateUpdate() override { log->push_back("LateUpdate"); }
    };
    auto* probe = GameObject::Create("P")->AddComponent<Probe>();
    probe->log = &log;
    // The hooks are registered out of their expected order, so only the phase and the order value
    // can produce the sequence below, not the order of the Add calls.
    Hooks::Add(HookPhase::Render, Engine::HookOrder::World, [this] { log.push_back("Render"); });
    Hooks::Add(HookPhase::PostUpdate, Engine::HookOrder::Particles, [this] { log.push_back("Particles"); });
    Hooks::Add(HookPhase::PostUpdate, Engine::HookOrder::Tweens, [this] { log.push_back("Tweens"); });
    Hooks::Add(HookPhase::PostUpdate, Engine::HookOrder::Animation, [this] { log.push_back("Animation"); });
    Hooks::Add(HookPhase::Input, 0, [this] { log.push_back("Input"); });
    StepFrames(1);  // a delay made now runs in the next frame, between updates and late updates
    Engine::Delay(0, [this] { log.push_back("Delay"); });
    // Drops the entries of the frame just stepped, leaving only the frame in which the delay runs.
    log.clear();
    StepFrames(1);
    EXPECT_EQ(log, (Log{"Input", "Update", "Delay", "LateUpdate", "Tweens", "Animation", "Particles", "Render"}));
}

TEST_F(LoopTest, TimeScaleScalesGameTimeOnly) {
    Engine::Time::SetTimeScale(0.5f);
    // Four frames of 0.25 s make 1.0 s unscaled. At half speed a frame counts 0.125 s, which gives
    // 0.5 s of game time.
    StepFrames(4, 0.25f);
    EXPECT_EQ(Engine::Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Engine::Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::unscaledTime(), 1.0f);
}

TEST_F(LoopTest, HooksRemovedAndResetKeepsPermanentOnes) {
    int temporary = 0, permanent = 0, resets = 0;
    Hooks::Id t = Hooks::Add(HookPhase::PostUpdate, 0, [&] { ++temporary; });
    Hooks::Id p = Hooks::AddPermanent(HookPhase::PostUpdate, 0, [&] { ++permanent; });
    Hooks::Id r = Hooks::AddPermanent(HookPhase::Reset, 0, [&] { ++resets; });
    StepFrames(1);
    // The reset drops the temporary hook after its one run and calls the Reset-phase hook once.
    // The permanent hook stays and runs in the next frame too, hence 2.
    Engine::Reset();
    StepFrames(1);
    EXPECT_EQ(temporary, 1);
    EXPECT_EQ(permanent, 2);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(Hooks::Contains(t));
    // Permanent hooks outlive a reset, so they must be removed by hand. They hold references to
    // locals of this test and must not be called after it returns.
    Hooks::Remove(p);
    Hooks::Remove(r);
    StepFrames(1);
    EXPECT_EQ(permanent, 2);
}

TEST_F(LoopTest, PauseGoesToEveryActiveComponentInSceneOrderOncePerChange) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* a1 = GameObject::Create("A1", a->transform());
    GameObject* off = GameObject::Create("Off");
    // Components are added in the order B, A1, A, Off, so the expected A, A1, B shows that the
    // hierarchy decides: a parent, then its child, then the next root. Off is inactive and hears
    // nothing.
    for (GameObject* o : {b, a1, a, off}) o->AddComponent<Recorder>(&log);
    off->SetActive(false);
    a1->GetComponent<Recorder>()->SetEnabled(false);  // disabled components still hear about pause
    log.clear();
    Engine::SetPaused(true);
    // A second call with the same value is no change and must add nothing to the log.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_EQ(log, (Log{"A.Pause(true)", "A1.Pause(true)", "B.Pause(true)", "A.Pause(false)", "A1.Pause(false)",
                        "B.Pause(false)"}));
}

TEST_F(LoopTest, QuitIsDeliveredAtFrameEndAndStopsTheLoop) {
    struct Quitter : Engine::Component {
        void Update() override { Engine::RequestQuit(); }
    };
    GameObject::Create("A")->AddComponent<Recorder>(&log);
    GameObject::Create("Q")->AddComponent<Quitter>();
    GameObject::Create("Z")->AddComponent<Recorder>(&log);
    log.clear();
    // Q sits between A and Z and asks for the quit in its Update, yet Z still updates and both
    // late updates run. The request only takes effect once the frame is complete, and Step then
    // returns false.
    EXPECT_FALSE(Engine::Step(kFrame));
    EXPECT_EQ(log, (Log{"A.Start", "Z.Start", "A.Update", "Z.Update", "A.LateUpdate", "Z.LateUpdate", "A.Quit",
                        "Z.Quit"}));
    EXPECT_TRUE(Engine::HasQuit());
    EXPECT_FALSE(Engine::Step(kFrame));  // no more frames
    EXPECT_EQ(Engine::Time::frameCount(), 1);
}

TEST_F(LoopTest, QuitBetweenFramesIsDeliveredAtOnce) {
    GameObject::Create("A")->AddComponent<Recorder>(&log);
    log.clear();
    EXPECT_FALSE(Engine::DeliverQuitIfRequested());
    Engine::RequestQuit();
    // The return value tells whether the engine has quit, not whether this call delivered it: the
    // repeated call is true again but logs no second A.Quit.
    EXPECT_TRUE(Engine::DeliverQuitIfRequested());
    EXPECT_TRUE(Engine::DeliverQuitIfRequested());  // once only
    EXPECT_EQ(log, (Log{"A.Quit"}));
}

// ---- delayed tasks ---------------------------------------------------------------------------------------

TEST_F(LoopTest, DelaysRunOnExactFramesOfUnscaledTime) {
    struct Case {
        int ms;
        float dt;
        float timeScale;
        int64_t frame;  // frame in which it runs, made before frame 1
    };
    // With kFrame, 16 ms are over within frame 1 but 17 ms need frame 2, and 150 ms end in frame
    // 9. Scale 0 gives the same frame 9, because delays ignore the time scale. At 0.05 s a frame,
    // 100 ms take two frames, and a negative delay acts like zero.
    const Case cases[] = {
        {0, kFrame, 1, 1},   {16, kFrame, 1, 1},  {17, kFrame, 1, 2},  {150, kFrame, 1, 9},
        {150, kFrame, 0, 9}, {1000, kFrame, 0.5f, 60}, {100, 0.05f, 1, 2}, {-5, kFrame, 1, 1},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Engine::Time::SetTimeScale(c.timeScale);
        // Stays -1 if the callback never runs, which matches no expected frame.
        int64_t ranAt = -1;
        Engine::Delay(c.ms, [&] { ranAt = Engine::Time::frameCount(); });
        // The latest case is due in frame 60, so 200 steps let the callback fire before the ranAt
        // it refers to goes out of scope.
        StepFrames(200, c.dt);
        EXPECT_EQ(ranAt, c.frame) << c.ms << " ms, dt " << c.dt << ", scale " << c.timeScale;
    }
}

TEST_F(LoopTest, DelayCancelAndOwnerDeath) {
    // Each callback adds a different power of ten, so the total tells which ones ran. The result
    // 1000 means that only the last one ran, and that it found its object gone.
    int ran = 0;
    Engine::DelayHandle h = Engine::Delay(10, [&] { ++ran; });
    EXPECT_TRUE(h.IsPending());
    h.Cancel();
    EXPECT_FALSE(h.IsPending());
    GameObject* owner = GameObject::Create("Owner");
    // The owner passed here is destroyed before the delay is due, which drops the callback.
    Engine::Delay(100, Ref<Engine::Object>(owner), [&] { ran += 10; });
    // A late callback holding a handle finds its object gone and does nothing.
    Ref<GameObject> weak(owner);
    // This delay has no owner, so it runs even after the object's death. The weak reference is
    // captured by value and answers null by then.
    Engine::Delay(100, [&, weak] {
        if (GameObject* o = weak.Get()) o->SetName("touched");
        ran += weak ? 100 : 1000;
    });
    GameObject::Destroy(owner);
    StepFrames(20);
    EXPECT_EQ(ran, 1000);
    // The cancelled and the ownerless-to-be tasks must leave the queue as well, not just stay
    // silent.
    EXPECT_EQ(Engine::DelayedTasks::Count(), 0u);
}

TEST_F(LoopTest, DelayMadeByADelayWaitsForALaterFrame) {
    std::vector<int64_t> frames;
    Engine::Delay(0, [&] {
        frames.push_back(Engine::Time::frameCount());
        // Due at once, but made while frame 1 is running its delays, so it waits for frame 2. A
        // callback that keeps scheduling itself therefore cannot hold up a single frame forever.
        Engine::Delay(0, [&] { frames.push_back(Engine::Time::frameCount()); });
    });
    StepFrames(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

TEST_F(LoopTest, NonsenseFrameTimesAndScalesFreezeTimeInsteadOfPoisoningIt) {
    struct Case {
        float dt;
        float scale;
        float expectedDelta;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A bad frame time or scale gives a delta of 0 while frames go on counting. The last case is
    // the valid one: 0.5 s at scale 2 gives 1.0 a frame and 3.0 after three.
    const Case cases[] = {
        {-1.0f, 1, 0}, {nan, 1, 0}, {inf, 1, 0}, {-inf, 1, 0}, {0.5f, -2, 0}, {0.5f, nan, 0}, {0.5f, 2, 1.0f},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Engine::Time::SetTimeScale(c.scale);
        StepFrames(3, c.dt);
        EXPECT_EQ(Engine::Time::frameCount(), 3);
        EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), c.expectedDelta) << c.dt << " at scale " << c.scale;
        EXPECT_FLOAT_EQ(Engine::Time::time(), 3 * c.expectedDelta) << c.dt << " at scale " << c.scale;
        // One NaN or infinity added to the running sum would stay in it for good, so the unscaled
        // clock is checked too.
        EXPECT_TRUE(std::isfinite(Engine::Time::unscaledTime()));
    }
}

TEST_F(LoopTest, ResetBringsTheClockBackAndIsRefusedInsideAFrame) {
    struct Resetter : Recorder {
        using Recorder::Recorder;
        void Update() override {
            Recorder::Update();
            Engine::Reset();  // would free this very component under the running update
        }
    };
    Engine::Time::SetTimeScale(3);
    GameObject* o = GameObject::Create("R");
    // The resetting component comes first, so its call happens before the second one updates. Two
    // components over two frames must still log R.Update four times.
    o->AddComponent<Resetter>(&log);
    o->AddComponent<Recorder>(&log);
    // Must exist before the frames are stepped in order to catch the message.
    LogCapture capture;
    StepFrames(2);
    EXPECT_TRUE(capture.Contains("Reset called from inside a frame"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "R.Update"), 4);
    EXPECT_EQ(Engine::Time::frameCount(), 2);
    // Between frames the same call is accepted: it empties the scene and puts the clock and the
    // time scale back to their defaults.
    Engine::Reset();
    EXPECT_EQ(Engine::Time::frameCount(), 0);
    EXPECT_EQ(Engine::Time::time(), 0.0f);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Engine::Scene::ObjectCount(), 0u);
    StepFrames(1);
    EXPECT_EQ(Engine::Time::frameCount(), 1);
}

TEST_F(LoopTest, DelaysCancelThemselvesOthersOrEverything) {
    std::vector<std::string> ran;
    Engine::DelayHandle self, later;
    // Captures the handles by reference, because neither has its value yet when the lambda is
    // made. Both are set by the time the frame runs it.
    self = Engine::Delay(0, [&] {
        self.Cancel();  // already running: harmless
        // The other task is due in this same frame and comes next, so a cancel must also reach
        // tasks whose turn is about to come.
        later.Cancel();
        ran.push_back("self");
    });
    later = Engine::Delay(0, [&] { ran.push_back("later"); });
    StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"self"}));
    EXPECT_EQ(Engine::DelayedTasks::Count(), 0u);

    ran.clear();
    Engine::Delay(0, [&] {
        ran.push_back("clears");
        // Drops the task still waiting in this frame, but not the one made right after it. That
        // one runs in the second frame, which is why two are stepped.
        Engine::DelayedTasks::Clear();
        Engine::Delay(0, [&] { ran.push_back("made after the clear"); });
    });
    Engine::Delay(0, [&] { ran.push_back("cleared"); });
    StepFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"clears", "made after the clear"}));
}

TEST_F(LoopTest, HooksAddedOrRemovedInsideAHook) {
    std::vector<std::string> ran;
    // The hooks need these ids, which are known only after Add returns, so they are captured by
    // reference. Zero stands for not added yet and keeps the first hook from adding another in
    // frame 2.
    Hooks::Id second = 0, added = 0;
    Hooks::Add(HookPhase::PostUpdate, 0, [&] {
        ran.push_back("first");
        Hooks::Remove(second);  // later in the same run: does not run
        if (!added) added = Hooks::Add(HookPhase::PostUpdate, -1, [&] { ran.push_back("added"); });
    });
    second = Hooks::Add(HookPhase::PostUpdate, 0, [&] { ran.push_back("second"); });
    Hooks::Id self = 0;
    self = Hooks::Add(HookPhase::PostUpdate, 1, [&] {
        ran.push_back("self");
        Hooks::Remove(self);
    });
    // Frame 1 runs first and self: second is removed before its turn, and added waits although its
    // order is lower. In frame 2 added goes ahead of first, with -1 before 0, and self is gone.
    StepFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "self", "added", "first"}));
}
