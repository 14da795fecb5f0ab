/*
 * Checks the ease curves by direct calls, then drives tweens, sequences and editor-style tween
 * animations through the frame loop. The frame tests share one path: create an object, build a
 * tween with chained setters, advance time with StepFrames, then read the outcome from the
 * transform, a captured variable or the tween handle. Between StepFrames calls values change just
 * where a call such as Kill(true), Restart, Goto or From writes at once. Callbacks built by Note
 * append to one log, so its order is the order in which they fired.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "framework/util/TweenGroup.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"

using Engine::Color;
using Engine::Ease;
using Engine::Easing;
using Engine::GameObject;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Time;
using Engine::Transform;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

namespace {

// ---- eases ---------------------------------------------------------------------------------------------

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values of the standard curves at known points (worked out by hand from the formulas).
const EaseCase kEaseCases[] = {
    {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuart, 0.75f, 0.96875f},  {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},  {Ease::InCirc, 0.5f, 0.1339746f},  {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},      {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EasingTest, KnownPointsOfEachCurve) {
    for (const EaseCase& c : kEaseCases) {
        // The expected values are rounded to about seven digits and the sine, root and power
        // curves are inexact in float, hence a tolerance instead of equality. Worked point:
        // InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875.
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-6f)
            << Easing::Name(c.ease) << " at " << c.t;
    }
}

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndParsesByName) {
    // Walks the enumeration by number, so it relies on the values running without gaps from 0 to
    // InOutBounce. An ease with a higher value would not be covered until this bound is changed.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // Exact equality on purpose: a tween must begin and end precisely on its values. The plain
        // InExpo formula, 2^(10t - 10), gives about 0.001 at t = 0, so a curve like that needs its
        // ends handled apart.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << Easing::Name(ease);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << Easing::Name(ease);
        EXPECT_EQ(Easing::Parse(Easing::Name(ease)), ease);
    }
    // Parsing ignores letter case, and an unknown name gives an empty optional instead of a
    // default ease.
    EXPECT_EQ(Easing::Parse("outback"), Ease::OutBack);
    EXPECT_FALSE(Easing::Parse("Sideways").has_value());
    EXPECT_EQ(Engine::DefaultEase, Ease::OutQuad);
}

// ---- tweens in the frame loop --------------------------------------------------------------------------

class TweenTest : public EngineFixture {
protected:
    static constexpr float kQuarter = 0.25f;  // exact in binary, so frame sums are exact

    // Returns the transform because that is what the tween calls take; tests get back to the
    // object through gameObject().
    Transform* NewObject(const std::string& name = "Obj") { return GameObject::Create(name)->transform(); }
    std::vector<std::string> log;
    // The returned closure owns a copy of the text but reaches the log through the fixture
    // pointer, so it may run only while the fixture is alive.
    auto Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

// Steps a 0 to 10 move in quarters, so each frame adds 2.5. The handle is checked before each
// frame: the tween must still be active at 0.75 s and gone after the frame that reaches 1 s.
TEST_F(TweenTest, MovesLinearlyOverItsDurationAndCompletesOnce) {
    Transform* t = NewObject();
    int completes = 0;
    Tween tw = Tweens::MoveLocalY(t, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (float y : expected) {
        EXPECT_TRUE(tw.IsActive());
        StepFrames(1, kQuarter);
        EXPECT_FLOAT_EQ(t->localPosition().y, y);
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());
    // Extra frames past the end show that completion does not fire again and that the final value
    // is left alone.
    StepFrames(3, kQuarter);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t->localPosition().y, 10.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSingleAxisTweensRunSideBySide) {
    Transform* t = NewObject();
    Tweens::MoveLocalX(t, 4.0f, 1.0f);
    Tweens::MoveLocalY(t, 8.0f, 1.0f).SetEase(Ease::Linear);
    // Half a second in, x is 4 * 0.75 = 3 and y is 8 * 0.5 = 4. Both hold only if each tween
    // writes its own axis and leaves the other's value in place.
    StepFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);  // OutQuad(0.5) = 0.75
    EXPECT_FLOAT_EQ(t->localPosition().y, 4.0f);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromWhereTheTargetIsThen) {
    Transform* t = NewObject();
    Tween tw = Tweens::MoveLocalX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    StepFrames(1, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);
    t->SetLocalPosition({6.0f, 0.0f, 0.0f});  // moved during the delay
    StepFrames(1, kQuarter);                  // delay over: starts at fraction 0
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(t->localPosition().x, 6.0f);
    // The start value was taken when the delay ended, so the move runs from 6 to 10: half way is 6
    // + 4 * 0.5 = 8. A start value taken at creation would give 5 here.
    StepFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().x, 8.0f);
    StepFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10.0f);
    EXPECT_FALSE(tw.IsActive());
}

struct LoopCase {
    const char* name;
    // Number of plays in total, not of repeats after the first; 0 is treated as 1.
    int32_t loops;
    LoopType type;
    std::vector<float> values;  // after each half-second frame of a 0 → 1 linear tween of 1 s
    // OnStepComplete fires at the end of each play, the last one included, so this equals the
    // number of plays.
    int stepCompletes;
};

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    const LoopCase cases[] = {
        {"restart x2", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}, 2},
        {"yoyo x2", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, 2},
        {"yoyo x3", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, 3},
        {"zero counts as one", 0, LoopType::Restart, {0.5f, 1.0f}, 1},
    };
    // At an inner loop boundary a restarting tween already shows the start of the next play: at 1
    // s "restart x2" reads 0, not 1. At the very end it stays on its end value, 1. An even number
    // of yoyo plays finishes back at the start value.
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int steps = 0;
        int completes = 0;
        // With no target, nothing but completion ends this tween. Its closures refer to locals of
        // this loop pass, so it has to be finished before the pass ends, which the IsActive check
        // below confirms.
        Tween tw = Tweens::To(nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                       .SetEase(Ease::Linear)
                       .SetLoops(c.loops, c.type)
                       .OnStepComplete([&] { ++steps; })
                       .OnComplete([&] { ++completes; });
        for (float expected : c.values) {
            ASSERT_TRUE(tw.IsActive());
            StepFrames(1, 0.5f);
            EXPECT_FLOAT_EQ(value, expected);
        }
        EXPECT_FALSE(tw.IsActive());
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilledAndItsEaseRunsBackward) {
    Transform* t = NewObject();
    Tween tw = Tweens::ScaleX(t, 2.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InQuad);
    StepFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.25f);  // InQuad(0.5)
    // Going back, the time is mirrored and then eased: 0.75 * 0.75 = 0.5625, added to the start
    // scale of 1. Reversing the eased value instead would give 1 + (1 - 0.0625) = 1.9375.
    StepFrames(3, kQuarter);                     // 1.25 s: back half, fraction 0.75
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5625f);
    StepFrames(40, kQuarter);
    EXPECT_TRUE(tw.IsActive());
    // With -1 loops there is no end to report, so the duration is infinite; code that adds up
    // durations has to allow for that.
    EXPECT_TRUE(std::isinf(tw.Duration()));
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
}

// A plain kill leaves the value where the last frame put it: a quarter of 10 is 2.5. OnKill fires
// once even though Kill is called twice, and OnComplete not at all.
TEST_F(TweenTest, KillWithoutCompletionStopsWhereItIs) {
    Transform* t = NewObject();
    Tween tw = Tweens::MoveLocalX(t, 10.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .OnComplete(Note("complete"))
                   .OnKill(Note("kill"));
    StepFrames(1, kQuarter);
    tw.Kill();
    tw.Kill();  // twice is harmless
    StepFrames(4, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.5f);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndAndFiresOnComplete) {
    Transform* t = NewObject();
    Tween rot = Tweens::LocalRotate(t, -90.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Tween delayed = Tweens::ScaleY(t, 3.0f, 1.0f).SetDelay(5.0f);  // not started yet: still ends at its end
    StepFrames(1, kQuarter);
    // Kill(true) writes the end value at once, without waiting for a frame, and fires OnComplete
    // before OnKill. The second tween is still inside its 5 s delay, yet its end value is written
    // as well.
    rot.Kill(true);
    delayed.Kill(true);
    EXPECT_FLOAT_EQ(t->localRotation(), -90.0f);
    EXPECT_FLOAT_EQ(t->localScale().y, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, KillingInsideCallbacksIsSafe) {
    Transform* t = NewObject();
    Tween other = Tweens::MoveLocalY(t, 5.0f, 1.0f);
    // Declared before the tween is made, so that the callback can capture the handle by reference
    // and find the finished handle in it when it runs.
    Tween self;
    int updates = 0;
    self = Tweens::MoveLocalX(t, 5.0f, 1.0f).OnUpdate([&] {
        ++updates;
        self.Kill();   // the running tween kills itself...
        other.Kill();  // ...and another one
    });
    // A callback that holds its own handle must not keep the tween alive after it ends.
    Tween looped;
    // This completes in the first frame and asks for completion again from inside OnComplete. The
    // request must not fire OnComplete a second time, or the two would call each other without
    // end.
    looped = Tweens::ScaleX(t, 2.0f, 0.25f).OnComplete([&looped] { looped.Kill(true); });
    // The first frame does the killing; the two after it would raise the update count if a killed
    // tween were still being stepped.
    StepFrames(3, kQuarter);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(looped.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A tween born while the frame's tweens are being stepped must wait for the next frame. Stepped at
// once, its 0.5 s move would already stand at 0.5 after the first frame instead of at 0.
TEST_F(TweenTest, TweenMadeInACallbackTakesItsFirstStepNextFrame) {
    Transform* t = NewObject();
    Tween second;
    Tweens::MoveLocalX(t, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        second = Tweens::MoveLocalY(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    StepFrames(1, kQuarter);
    ASSERT_TRUE(second.IsActive());
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.0f);
    StepFrames(1, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.5f);
    StepFrames(1, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().y, 1.0f);
    EXPECT_FALSE(second.IsActive());
}

// Shows what each kind of key matches: a transform finds the tweens made on it, an id finds the
// tween given that id, and a game object also finds the tweens owned by its components. The return
// value is the number killed, and handles outside the match stay active.
TEST_F(TweenTest, KillByTargetObjectOrId) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* part = a->AddComponent<Engine::Component>();
    int counter = 0;
    float value = 0.0f;
    Tween a1 = Tweens::MoveLocalX(a->transform(), 1.0f, 1.0f);
    Tween a2 = Tweens::Scale(a->transform(), 2.0f, 1.0f);
    Tween aPart = Tweens::To(part, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Tween bMove = Tweens::MoveLocalX(b->transform(), 1.0f, 1.0f);
    // The address of the counter serves as the key; its content plays no part in the test.
    Tween byId = Tweens::To(nullptr, [&] { return value; }, [&](float v) { value = v; }, 2.0f, 1.0f).SetId(&counter);

    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    // Two match, the move and the scale. The tween owned by the other component on the same object
    // is not touched by this key.
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(aPart.IsActive());
    EXPECT_EQ(Tweens::Kill(&counter, true), 1);
    // No frame has been stepped in this test, so the 2 can only come from the completing kill,
    // which jumped the tween to its end.
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(Tweens::Kill(a), 1);  // the object's own components too
    EXPECT_FALSE(aPart.IsActive());
    EXPECT_TRUE(bMove.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Destroying the target ends its tweens with neither OnComplete nor OnKill, unlike a call to Kill.
// The log therefore holds just the entry of the sequence.
TEST_F(TweenTest, TweenOfADestroyedObjectStopsQuietly) {
    Transform* t = NewObject();
    Transform* survivor = NewObject("Survivor");
    Tween tw = Tweens::MoveLocalX(t, 10.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveLocalY(t, 1.0f, 0.25f))
        .Append(Tweens::MoveLocalY(survivor, 3.0f, 0.25f).SetEase(Ease::Linear))
        .OnComplete(Note("seq complete"));
    // After 0.25 s the sequence has reached the end of its first item, while the separate 1 s move
    // is still under way when its object is destroyed.
    StepFrames(1, kQuarter);
    GameObject::Destroy(t->gameObject());
    StepFrames(4, kQuarter);
    EXPECT_FALSE(tw.IsActive());
    // The sequence outlives the dead member and still runs the rest.
    EXPECT_FLOAT_EQ(survivor->localPosition().y, 3.0f);
    EXPECT_EQ(log, std::vector<std::string>{"seq complete"});
}

// A pooled-view stand-in: the custom tween's setter writes into the component itself.
struct CounterView : Engine::Component {
    // The value the tweens write, kept in the component so that a write after its destruction
    // would touch freed memory.
    float shown = 0.0f;
};

TEST_F(TweenTest, CustomTweenOfADestroyedOwnerStopsAndKillByOwnerFindsIt) {
    auto* view = GameObject::Create("view")->AddComponent<CounterView>();
    Engine::Ref<CounterView> ref = view;
    // The lambdas go through the handle; the owner argument makes the tween stop with the view.
    auto get = [ref] { return ref ? ref->shown : 0.0f; };
    auto set = [ref](float v) {
        if (ref) ref->shown = v;
    };
    // Two of these tweens are owned by the view and the third by its transform. Killing by the
    // game object has to find both kinds, hence the count of 3 below.
    Tween running = Tweens::To(view, get, set, 1.0f, 1.0f).OnComplete(Note("complete"));
    Tween killed = Tweens::To(view, get, set, 2.0f, 1.0f);
    Tween moving = Tweens::MoveLocalX(view->transform(), 5.0f, 1.0f).OnComplete(Note("move complete"));
    StepFrames(1, kQuarter);
    // Two tweens write this field in the same frame with different end values, so the test asks
    // only that something was written.
    EXPECT_GT(view->shown, 0.0f);
    EXPECT_EQ(Tweens::Kill(view->gameObject()), 3);  // kill by the owner's object
    EXPECT_FALSE(killed.IsActive());

    running = Tweens::To(view, get, set, 1.0f, 1.0f).OnComplete(Note("complete"));
    moving = Tweens::MoveLocalX(view->transform(), 5.0f, 1.0f).OnComplete(Note("move complete"));
    GameObject::Destroy(view->gameObject());
    // Six frames are 1.5 s, longer than the 1 s tweens, so a tween that had survived the
    // destruction would have completed and left an entry in the log.
    StepFrames(6, kQuarter);  // the sanitizer build fails here if a tween touches the freed view
    EXPECT_FALSE(running.IsActive());
    EXPECT_FALSE(moving.IsActive());
    EXPECT_TRUE(log.empty());
}

// The timeline is A from 0 to 0.5, B joined to A's start from 0 to 0.25, a gap until 0.75, the
// callback at 0.75, then C until 1.25. Join adds no length, since B ends before A: 0.5 + 0.25 +
// 0.5 = 1.25.
TEST_F(TweenTest, SequenceRunsItemsInTimelineOrder) {
    Transform* t = NewObject();
    float v = 0.0f;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveLocalX(t, 1.0f, 0.5f).OnStart(Note("A start")).OnComplete(Note("A done")))
        .Join(Tweens::To(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f)
                  .OnComplete(Note("B done")))
        .AppendInterval(0.25f)
        .AppendCallback(Note("callback"))
        .Append(Tweens::MoveLocalY(t, 2.0f, 0.5f).OnStart(Note("C start")).OnComplete(Note("C done")));
    seq.OnComplete(Note("sequence done"));
    EXPECT_DOUBLE_EQ(seq.Duration(), 1.25);

    // One list for each quarter-second frame. Frame 3 reaches 0.75, where the callback fires
    // before C starts because it was appended first; frame 4 is in the middle of C and logs
    // nothing.
    const std::vector<std::vector<std::string>> perFrame = {
        {"A start", "B done"}, {"A done"}, {"callback", "C start"}, {}, {"C done", "sequence done"}};
    for (size_t frame = 0; frame < perFrame.size(); ++frame) {
        log.clear();
        StepFrames(1, kQuarter);
        // The log is cleared before each frame, so an entry that arrives a frame early or late
        // fails here, as does a wrong order within a frame.
        EXPECT_EQ(log, perFrame[frame]) << "frame " << frame + 1;
    }
    EXPECT_FLOAT_EQ(t->localPosition().y, 2.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, OneLongFrameStillRunsTheSequenceInOrder) {
    Transform* t = NewObject();
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveLocalX(t, 1.0f, 0.5f).OnComplete(Note("A")))
        .AppendCallback(Note("callback"))
        .Append(Tweens::MoveLocalX(t, 3.0f, 0.5f).OnStart(Note("B start")).OnComplete(Note("B")));
    Sequence inner = Tweens::NewSequence();
    inner.AppendCallback(Note("inner"));
    seq.Append(inner).OnComplete(Note("done"));
    // A single 10 s step passes the whole 1 s timeline. Items must still run one after another,
    // each with its own start and end. The inner sequence has no length, so it fires at the 1 s
    // mark, ahead of the outer completion.
    StepFrames(1, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "callback", "B start", "B", "inner", "done"}));
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);  // the second move started from where the first ended
}

TEST_F(TweenTest, SequenceInsertYoyoLoopsAndKill) {
    Transform* t = NewObject();
    Sequence seq = Tweens::NewSequence();
    Tween move = Tweens::MoveLocalX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    // The move occupies 0.5 to 1.5 on the timeline, and the empty half second before it counts
    // towards each loop, making a loop 1.5 s long.
    seq.Insert(0.5f, move).SetLoops(2, LoopType::Yoyo);
    // Fails only if the handle reports playing while it is not active; either state by itself is
    // accepted.
    EXPECT_FALSE(move.IsPlaying() && !move.IsActive());
    StepFrames(6, kQuarter);  // 1.5 s: at its end
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    StepFrames(2, kQuarter);  // back half: 1.5 - 0.5 = 1.0 into the timeline → 0.5 into the move
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    // Members cannot be killed alone, but die with their sequence.
    {
        LogCapture capture;
        // The sequence owns the timing of its members, so a kill on one is refused with a log line
        // and the member stays active.
        move.Kill();
        EXPECT_TRUE(move.IsActive());
        EXPECT_TRUE(capture.Contains("[Tween]"));
    }
    seq.Kill();
    EXPECT_FALSE(move.IsActive());
}

// Each refused Append is logged and leaves the sequence as it was. In the end a holds the empty b
// and the 1 s call, so its length is 1; had the killed call been taken in, it would be 2.
TEST_F(TweenTest, SequenceRefusesBadMembers) {
    LogCapture capture;
    Sequence a = Tweens::NewSequence();
    Sequence b = Tweens::NewSequence();
    Tween killed = Tweens::DelayedCall(1.0f, [] {});
    killed.Kill();
    a.Append(b);
    b.Append(a);  // a contains b: would contain itself
    a.Append(killed);
    Tween shared = Tweens::DelayedCall(1.0f, [] {});
    a.Append(shared);
    b.Append(shared);  // already a's
    EXPECT_TRUE(capture.Contains("contain itself"));
    EXPECT_TRUE(capture.Contains("killed"));
    EXPECT_TRUE(capture.Contains("already belongs"));
    EXPECT_DOUBLE_EQ(a.Duration(), 1.0);
}

TEST_F(TweenTest, TimeScaleSlowsTweensAndRoutinesButNotUnscaledTweens) {
    Transform* t = NewObject();
    auto* host = t->gameObject()->AddComponent<Engine::Component>();
    bool waited = false;
    struct Waits {
        // The coroutine takes its flag as a pointer parameter, which is copied into the
        // coroutine's own frame. Captures of a lambda coroutine would instead live in the closure
        // object, which would have to outlast the wait.
        static Engine::Routine Wait(bool* flag) {
            co_await Engine::WaitSeconds{1.0f};
            *flag = true;
        }
    };
    Time::SetTimeScale(0.5f);
    Tween scaled = Tweens::MoveLocalX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween unscaled = Tweens::MoveLocalY(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    host->StartRoutine(Waits::Wait(&waited));
    // Four frames are 1 s of real time but 0.5 s of game time at scale 0.5. The scaled move is
    // half done, the unscaled one has finished, and the routine has waited half of its second.
    StepFrames(4, kQuarter);  // 1 s real
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 1.0f);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_FALSE(waited);
    StepFrames(4, kQuarter);  // 2 s real = 1 s game
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    EXPECT_FALSE(scaled.IsActive());
    StepFrames(1, kQuarter);  // the routine resumes in the frame after its time is up
    EXPECT_TRUE(waited);
    Time::SetTimeScale(0.0f);
    Tween frozen = Tweens::MoveLocalZ(t, 1.0f, 0.25f);
    // At scale 0 game time stands still, so 2 s of real frames do not advance a 0.25 s tween. It
    // stays active instead of completing.
    StepFrames(8, kQuarter);
    EXPECT_TRUE(frozen.IsActive());
    EXPECT_FLOAT_EQ(t->localPosition().z, 0.0f);
}

// With auto-kill off, a finished tween remains active and complete but no longer plays, so the
// same handle can run it again. OnStart fires once more after a restart, which is why two starts
// are counted.
TEST_F(TweenTest, AutoKillOffKeepsTheTweenForRestartPauseAndGoto) {
    Transform* t = NewObject();
    int starts = 0;
    Tween tw = Tweens::MoveLocalX(t, 2.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] { ++starts; });
    StepFrames(4, kQuarter);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());
    tw.Restart();
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);  // start values shown at once
    StepFrames(1, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    EXPECT_EQ(starts, 2);
    tw.Pause();
    StepFrames(4, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    // Goto writes the value at once, 2 * 0.75 = 1.5, and leaves the tween paused. After Play, one
    // quarter-second frame covers the rest.
    tw.Goto(0.75f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.5f);
    EXPECT_FALSE(tw.IsPlaying());
    tw.Play();
    StepFrames(1, kQuarter);
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
}

TEST_F(TweenTest, RelativeFromAndZeroDuration) {
    Transform* t = NewObject();
    t->SetLocalPosition({1.0f, 1.0f, 0.0f});
    // A relative end value is added to the start: 1 + (-0.5) = 0.5, reached after two frames.
    Tweens::MoveLocalX(t, -0.5f, 0.5f).SetRelative();
    Tweens::MoveLocalY(t, 4.0f, 0.5f).From(3.0f).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(t->localPosition().y, 3.0f);  // From shows its value at once
    int completes = 0;
    // A tween of no length waits for the next frame, then lands exactly on its end value and
    // completes once. The overshoot of OutBack must not show, as the scale is compared for
    // equality.
    Tweens::Scale(t, Vector3(0.72f, 0.72f, 1.0f), 0.0f).SetEase(Ease::OutBack).OnComplete([&] { ++completes; });
    StepFrames(1, kQuarter);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->localScale(), Vector3(0.72f, 0.72f, 1.0f));
    EXPECT_FLOAT_EQ(t->localPosition().y, 3.5f);
    StepFrames(1, kQuarter);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
}

TEST_F(TweenTest, WaypointPathsByLengthOrGivenLegTimes) {
    Transform* t = NewObject();
    // The path starts at the object's own position, so it has two legs of length 1. Spread over 2
    // s by length, that is one unit a second: 0.5 s gives (0.5, 0, 0) and 1.5 s gives (1, 0.5, 0).
    Tweens::Path(t, {Vector3(1, 0, 0), Vector3(1, 1, 0)}, 2.0f).SetEase(Ease::Linear);
    StepFrames(2, kQuarter);
    EXPECT_EQ(t->position(), Vector3(0.5f, 0.0f, 0.0f));
    StepFrames(4, kQuarter);
    EXPECT_EQ(t->position(), Vector3(1.0f, 0.5f, 0.0f));
    StepFrames(2, kQuarter);
    EXPECT_EQ(t->position(), Vector3(1.0f, 1.0f, 0.0f));

    Transform* u = NewObject("U");
    // Given leg times replace the split by length: the first leg takes 0.25 s and the second 1 s,
    // though both are 2 units long. After 0.25 s the object is at the first corner; at an even
    // speed it would have covered just 0.8 units.
    Tween legs = Tweens::Path(u, {Vector3(2, 0, 0), Vector3(2, 2, 0)}, std::vector<float>{0.25f, 1.0f}, true)
                     .SetEase(Ease::Linear);
    EXPECT_DOUBLE_EQ(legs.Duration(), 1.25);
    StepFrames(1, kQuarter);
    EXPECT_EQ(u->localPosition(), Vector3(2.0f, 0.0f, 0.0f));
    StepFrames(2, kQuarter);
    EXPECT_EQ(u->localPosition(), Vector3(2.0f, 1.0f, 0.0f));
}

TEST_F(TweenTest, ColourAndAlphaThroughGetterAndSetter) {
    Color c = Color::white();
    Tweens::To(nullptr, [&] { return c; }, [&](Color x) { c = x; }, Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f)
        .SetEase(Ease::Linear);
    StepFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    // Ends the half-finished colour tween, so it takes no part in the frames below.
    Tweens::KillAll();

    Color d(1.0f, 0.5f, 0.25f, 0.3f);
    Tweens::ToAlpha(nullptr, [&] { return d; }, [&](Color x) { d = x; }, 1.0f, 0.6f).SetLoops(-1, LoopType::Yoyo);
    // Changed after the tween was made. It survives only if each step reads the current colour and
    // replaces its alpha; writing back a colour remembered from the start would bring red back to
    // 1.
    d.r = 0.0f;  // channels other than alpha are not the tween's
    // Three steps of 0.2 s reach the turning point at 0.6 s. As 0.2 is not exact in binary, the
    // time may fall slightly to either side, but a yoyo mirrors there and alpha is close to 1 both
    // ways.
    StepFrames(3, 0.2f);
    EXPECT_FLOAT_EQ(d.a, 1.0f);
    EXPECT_FLOAT_EQ(d.r, 0.0f);
}

TEST_F(TweenTest, EngineResetDropsEveryTweenWithoutCallbacks) {
    Transform* t = NewObject();
    Tweens::MoveLocalX(t, 1.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    // A reset drops tweens without calling back, OnKill included, which sets it apart from KillAll
    // and Kill.
    Engine::Reset();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_TRUE(log.empty());
}

// ---- editor-made tween animations ----------------------------------------------------------------------

// A stand-in for a graphic with a colour, reached through a registered binder.
class Tint : public Engine::Component {
public:
    // White has alpha 1, so the 0 seen after the first frame must come from the fade's own start
    // value.
    Color color = Color::white();
};

TEST_F(TweenTest, TweenAnimationPlaysFromItsDescriptionAndRestarts) {
    // The binder is registered through a static call and is not removed at the end, so the flag
    // keeps a repeated run in the same process from adding it twice.
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::TweenAnimation::AddColorBinder([](GameObject* o, Engine::TweenAnimation::ColorAccess& access) {
            auto* tint = o->GetComponent<Tint>();
            // False reports that this object has no Tint, and the access is left unfilled.
            if (!tint) return false;
            access.get = [tint] { return tint->color; };
            access.set = [tint](Color c) { tint->color = c; };
            // The two closures hold a raw pointer to the component, so that same component is
            // named as the owner.
            access.owner = tint;
            return true;
        });
    }
    GameObject* go = GameObject::Create("Anim");
    auto* move = go->AddComponent<Engine::TweenAnimation>();
    move->AnimationType = Engine::TweenAnimationType::LocalMove;
    move->ToVector = Vector3(0, 2, 0);
    move->Duration = 0.5f;
    move->EaseType = Ease::Linear;
    int moveDone = 0;
    move->OnCompleteEvent = [&] { ++moveDone; };

    auto* tint = go->AddComponent<Tint>();
    auto* fade = go->AddComponent<Engine::TweenAnimation>();
    fade->AnimationType = *Engine::TweenAnimation::ParseType("fade");
    // The fade shows its start value as soon as it is built, although it does not play by itself:
    // alpha reads 0 after the first frame.
    fade->UseFrom = true;
    fade->FromFloat = 0.0f;
    fade->ToFloat = 1.0f;
    fade->Duration = 0.5f;
    fade->EaseType = Ease::Linear;
    fade->AutoPlay = false;

    StepFrames(1, kQuarter);  // Start builds both; the fade waits
    // The move is built and takes its first step within the same frame: 2 * 0.25 / 0.5 = 1.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(tint->color.a, 0.0f);
    StepFrames(1, kQuarter);
    EXPECT_EQ(moveDone, 1);
    EXPECT_TRUE(move->tween().IsActive());  // kept for a restart
    fade->Play();
    // Restart returns the object to y = 0 at once. The next two frames then finish both 0.5 s
    // tweens, bringing the move to its second completion.
    move->Restart();
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0.0f);
    StepFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(tint->color.a, 1.0f);
    EXPECT_EQ(moveDone, 2);
}

TEST_F(TweenTest, TweenGroupChainsTheLoopListAfterTheStartList) {
    GameObject* go = GameObject::Create("Group");
    auto make = [&](float duration) {
        auto* a = go->AddComponent<Engine::TweenAnimation>();
        a->AnimationType = Engine::TweenAnimationType::LocalRotate;
        a->ToFloat = 90.0f;
        a->Duration = duration;
        // The group starts these animations, so they must not start by themselves.
        a->AutoPlay = false;
        return a;
    };
    Engine::TweenAnimation* intro = make(0.5f);
    Engine::TweenAnimation* pulse = make(0.25f);
    int pulses = 0;
    pulse->OnCompleteEvent = [&] { ++pulses; };
    auto* group = go->AddComponent<Utils::TweenGroup>();
    group->_start = {intro};
    group->_loop = {pulse};
    // One frame passes before PlayStart so that the components have started and built their
    // tweens.
    StepFrames(1, kQuarter);
    group->PlayStart();
    StepFrames(2, kQuarter);  // intro done → the loop list starts
    EXPECT_EQ(pulses, 0);
    StepFrames(8, kQuarter);
    // Two seconds would hold at most eight plays of 0.25 s. The bound is kept low because the test
    // does not fix how many frames a repeat costs.
    EXPECT_GE(pulses, 3);  // repeats for as long as its last tween completes
    const int before = pulses;
    // The next round is triggered by completion, and a plain kill does not complete, so the loop
    // ends here.
    pulse->Kill();
    StepFrames(4, kQuarter);
    EXPECT_EQ(pulses, before);
}

}  // namespace
