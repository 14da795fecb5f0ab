/*
 * Checks the play clock and the timers built on it: round, level, game, day and drag times. The
 * clock is a saved count of seconds, a timer stores the clock value at its start, and ending it
 * takes the difference, capped to 32 bits. No game controller runs here, so the clock equals the
 * saved Timer and a test sets the time by writing that field. InitTimer handles a new launch and
 * closes the day only after CrossDay, while the per-frame message refreshes the day's seconds.
 * Drag time is the exception, as it follows the engine's running time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "control/data/TimerDataManager.h"
#include "engine/core/Loop.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/DateTime.h"
#include "puzzle/model/PlayRecord.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Timer::TimerDataManager;
using Message::MessageCmd;
using Message::Messager;

// Kept as 64-bit values so that sums such as kIntMax + 11 below do not overflow while the table is
// built.
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();

class TimerDataManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TimerDataManager::Create();
        timer = TimerDataManager::Instance;
    }
    void TearDown() override {
        TimerDataManager::Release();
        EngineFixture::TearDown();
    }
    Store::TimerData& Record() { return *Store::StoreRoot::Inst->Timer; }
    // Frames as start-up's root object runs them: the clock advances, then the per-frame message goes out.
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            // The step comes first, so handlers of the message see the time of the frame that has
            // just begun.
            Engine::Step(dt);
            Messager::Dispatch(MessageCmd::OnUpdate);
        }
    }

    ScopedStoreRoot store;
    TimerDataManager* timer = nullptr;
};

TEST_F(TimerDataManagerTest, EveryLengthIsCappedOnLongsBeforeNarrowing) {
    struct Op {
        const char* name;
        // Writes the start field that belongs to this operation.
        std::function<void(Store::TimerData&, int64_t start)> setStart;
        // Runs the operation and returns its result, whether the method returns it or stores it in
        // the record.
        std::function<int32_t(TimerDataManager&, Store::TimerData&)> run;
    };
    const Op ops[] = {
        {"EndRoundTimer", [](auto& r, int64_t s) { r.RoundTimer = s; },
         [](auto& t, auto& r) { t.EndRoundTimer(); return r.RoundS; }},
        {"EndLvTimer", [](auto& r, int64_t s) { r.LvTimer = s; },
         [](auto& t, auto& r) { t.EndLvTimer(); return r.LvTimeS; }},
        {"EndGameTimer", [](auto& r, int64_t s) { r.GameTimer = s; },
         [](auto& t, auto& r) { t.EndGameTimer(); return r.GameTimeS; }},
        {"GetGameTimeS", [](auto& r, int64_t s) { r.GameTimer = s; },
         [](auto& t, auto& r) { return t.GetGameTimeS(); }},
        {"EndTodayTimer", [](auto& r, int64_t s) { r.TodayTimer = s; },
         [](auto& t, auto& r) { t.EndTodayTimer(); return r.TodayTimeS; }},
        {"CheckTodayTimer", [](auto& r, int64_t s) { r.TodayTimer = s; },
         [](auto& t, auto& r) { t.CheckTodayTimer(); return r.LastTodayTimeS; }},
        {"GetTodayTimeS", [](auto& r, int64_t s) { r.TodayTimer = s; },
         [](auto& t, auto& r) { return t.GetTodayTimeS(); }},
    };
    struct Case {
        int64_t now, start;
        int32_t expected;
    };
    // Cases give the clock, the start and the expected difference. In the fifth, kIntMax + 11 - 10
    // is 2147483648, one more than 32 bits can hold; in the last, the difference of minus 2 to the
    // power 40 stops at the lowest value instead.
    const Case cases[] = {
        {500, 120, 380},
        {120, 120, 0},
        {100, 250, -150},                                  // clock behind the start: passed as it is
        {kIntMax + 10, 10, static_cast<int32_t>(kIntMax)}, // exactly the cap
        {kIntMax + 11, 10, static_cast<int32_t>(kIntMax)}, // one above: capped, not wrapped negative
        {int64_t{1} << 40, 0, static_cast<int32_t>(kIntMax)},
        {0, int64_t{1} << 40, static_cast<int32_t>(kIntMin)},  // a tampered start never flips the sign
    };
    // All seven operations run through all seven cases, since each of them narrows its own
    // difference and could miss the cap by itself.
    for (const Op& op : ops) {
        for (const Case& c : cases) {
            Record().Timer = c.now;
            op.setStart(Record(), c.start);
            EXPECT_EQ(op.run(*timer, Record()), c.expected) << op.name << " now " << c.now << " start " << c.start;
        }
    }
    // Inside the range the value passes unchanged, negative ones included; the cap is not a clamp
    // to 0.
    EXPECT_EQ(TimerDataManager::CapSeconds(-1), -1);
}

TEST_F(TimerDataManagerTest, StartsTakeTheClockAndTheDayTimerKeepsThePreviousDay) {
    Record().Timer = 77;
    timer->StartRoundTimer();
    timer->StartLvTimer();
    timer->StartGameTimer();
    EXPECT_EQ(Record().RoundTimer, 77);
    EXPECT_EQ(Record().LvTimer, 77);
    EXPECT_EQ(Record().GameTimer, 77);

    // Starting a day moves yesterday's 640 seconds into the previous day's total, takes 77 as the
    // new start and clears the running figure of 12.
    Record().TodayTimeS = 640;
    Record().LastTodayTimeS = 12;
    timer->StartTodayTimer();
    EXPECT_EQ(Record().LastTodayTotalTimeS, 640);
    EXPECT_EQ(Record().TodayTimer, 77);
    EXPECT_EQ(Record().LastTodayTimeS, 0);
}

TEST_F(TimerDataManagerTest, NowAddsOnlyTheWholeSecondsOfARunningPlayTimer) {
    Record().Timer = 40;
    // No game controller, so no play timer runs: the clock is the saved Timer.
    EXPECT_EQ(timer->Now(), 40);
    struct Case {
        float leave;
        int64_t expected;
    };
    const Case cases[] = {{0.0f, 40}, {0.9f, 40}, {2.7f, 42}, {59.999f, 99}, {-3.0f, 40},
                          {std::nanf(""), 40}, {INFINITY, 40}};
    // PlayClock takes the running time as an argument, so these cases need no game controller. 2.7
    // adds 2 and 59.999 adds 59, while negative, NaN and infinite times add nothing, as converting
    // the last two to an integer has no defined result.
    for (const Case& c : cases) EXPECT_EQ(TimerDataManager::PlayClock(40, c.leave), c.expected) << c.leave;
}

TEST_F(TimerDataManagerTest, TimerPauseKeepsWholeSecondsOnly) {
    Record().Timer = 10;
    timer->TimerPause(2.9f);
    EXPECT_EQ(Record().Timer, 12);
    // 2.9 and 0.99 would make 3 whole seconds together, but each pause drops its own fraction, so
    // the clock stays at 12.
    timer->TimerPause(0.99f);
    EXPECT_EQ(Record().Timer, 12) << "fractions of separate segments are not carried over";
    timer->TimerPause(3600.5f);
    EXPECT_EQ(Record().Timer, 3612);
    // NaN leaves the clock as it is; once stored, a broken value would spoil every later
    // difference.
    timer->TimerPause(std::nanf(""));
    EXPECT_EQ(Record().Timer, 3612);
}

TEST_F(TimerDataManagerTest, DragTimeIsRoundedHalfUpAndSummedUntilReset) {
    // One drag from press to release, with the given frames in between. The seconds add up in
    // DragTimeS over several drags.
    auto drag = [&](int frames, float dt) {
        timer->StartDragGameTimer();
        Frames(frames, dt);
        timer->EndDragGameTimer();
    };
    Frames(1, 0.25f);  // drags start at some running time, not at 0
    drag(1, 0.4f);
    EXPECT_EQ(timer->DragTimeS, 0);
    drag(1, 0.5f);
    EXPECT_EQ(timer->DragTimeS, 1);
    // 1.5 rounds up to 2, which makes 3 with the 1 from before. Each drag is rounded by itself:
    // rounding the sum of 0.4, 0.5 and 1.5 would give only 2.
    drag(12, 0.125f);  // 1.5 s over several frames
    EXPECT_EQ(timer->DragTimeS, 3);
    drag(0, 0.0f);  // a release in the same frame
    EXPECT_EQ(timer->DragTimeS, 3);
    timer->ResetDragGameTime();
    EXPECT_EQ(timer->DragTimeS, 0);
}

TEST_F(TimerDataManagerTest, ReplayStepsCarryTheRoundsDragSeconds) {
    timer->DragTimeS = 3;
    Data::Play::PlayRecord record;
    // The record takes the drag seconds from the timer manager itself; they are not among the
    // arguments.
    record.SaveRound(2, 4, Data::Play::WaitBlockType::None, Data::Play::WaitBlockType::Left, {});
    EXPECT_EQ(record.SaveStep.DragTime, 3);
    timer->DragTimeS = 5;
    record.SavePropsRound(101, 1, 1);
    EXPECT_EQ(record.SaveStep.DragTime, 5);
    // A revive step has no drag, so it stores 0 although the manager still holds 5.
    record.SaveReviveRound();
    EXPECT_EQ(record.SaveStep.DragTime, 0);
}

TEST_F(TimerDataManagerTest, InitTimerOnAFreshRecordWithADayChange) {
    // -1 marks a clock that has not started. The one second expected below depends on it, so the
    // test stops if a new record looks different.
    ASSERT_EQ(Record().Timer, -1);
    ASSERT_EQ(Record().TodayTimer, -1);
    timer->CrossDay(1);
    timer->InitTimer();
    // The fresh clock starts at 0, so the closed "previous day" ran from -1: one second.
    EXPECT_EQ(Record().Timer, 0);
    EXPECT_EQ(Record().TodayTimeS, 1);
    EXPECT_EQ(Record().LastTodayTotalTimeS, 1);
    EXPECT_EQ(Record().TodayTimer, 0);
    EXPECT_EQ(Record().LastTodayTimeS, 0);
    // InitTimer uses up the day change; otherwise the second call below would close the day again.
    EXPECT_FALSE(timer->HasCrossDay());

    // A second launch on the same day changes nothing.
    timer->InitTimer();
    EXPECT_EQ(Record().TodayTimer, 0);
    EXPECT_EQ(Record().LastTodayTotalTimeS, 1);
}

TEST_F(TimerDataManagerTest, InitTimerRollsTheDayOverOnlyAfterADayChange) {
    // A fresh record without a day change: the day timer starts at 0 and closes nothing.
    timer->InitTimer();
    EXPECT_EQ(Record().Timer, 0);
    EXPECT_EQ(Record().TodayTimer, 0);
    EXPECT_EQ(Record().TodayTimeS, 0);
    EXPECT_EQ(Record().LastTodayTotalTimeS, 0);

    // A saved clock: 100 s played, today started at 40.
    Record().Timer = 100;
    Record().TodayTimer = 40;
    Record().TodayTimeS = 7;
    // 100 - 40 would be 60 seconds of today, yet without a day change the timer is neither ended
    // nor restarted.
    timer->InitTimer();
    EXPECT_EQ(Record().TodayTimer, 40) << "no day change: today goes on";
    timer->CrossDay(2);
    timer->InitTimer();
    // The day that ends is measured anew as 100 - 40 = 60, which replaces the older 7, and the new
    // day starts at 100.
    EXPECT_EQ(Record().TodayTimeS, 60);
    EXPECT_EQ(Record().LastTodayTotalTimeS, 60);
    EXPECT_EQ(Record().TodayTimer, 100);
    EXPECT_EQ(Record().LastTodayTimeS, 0);
}

TEST_F(TimerDataManagerTest, TheDaysSecondsRefreshEveryThirtySecondsOfFrameTime) {
    Record().Timer = 50;
    Record().TodayTimer = 10;
    // 59 frames of 0.5 s stop just short of 30 s; the next frame reaches it and stores 50 - 10 =
    // 40.
    Frames(59, 0.5f);  // 29.5 s
    EXPECT_EQ(Record().LastTodayTimeS, 0);
    Frames(1, 0.5f);
    EXPECT_EQ(Record().LastTodayTimeS, 40);

    // The countdown starts again from 30 s; frames of no time (a paused engine) do not bring it closer.
    Record().Timer = 90;
    Frames(100, 0.0f);
    Frames(59, 0.5f);
    // The clock already reads 90, but the stored figure stays at 40 until the next 30 s are full,
    // and then becomes 90 - 10 = 80.
    EXPECT_EQ(Record().LastTodayTimeS, 40);
    Frames(1, 0.5f);
    EXPECT_EQ(Record().LastTodayTimeS, 80);
}

TEST_F(TimerDataManagerTest, ReleaseStopsListeningAndCreateListensOnce) {
    EXPECT_EQ(Messager::Count(MessageCmd::OnUpdate), 1);
    TimerDataManager::Create();  // replacing the manager leaves one subscription, the new one's
    EXPECT_EQ(Messager::Count(MessageCmd::OnUpdate), 1);
    TimerDataManager::Release();
    // A subscription left behind would make the next frame call into a deleted manager.
    EXPECT_EQ(Messager::Count(MessageCmd::OnUpdate), 0);
    EXPECT_EQ(TimerDataManager::Instance, nullptr);
    Frames(2, 0.1f);  // nothing left to call
}

TEST_F(TimerDataManagerTest, FailToStartTimerTakesTheLocalWallClock) {
    // A clock fixed to a local time makes the comparison exact, and also shows that this timer
    // stores a date rather than play seconds.
    const Utils::DateTime at(2026, 7, 1, 21, 30, 5, 0, Utils::DateTimeKind::Local);
    Utils::DateTime::SetNowForTests(at);
    timer->StartFailToStartTimer();
    // The clock is given back before the checks, so a failure in them cannot leave it fixed.
    Utils::DateTime::SetNowForTests(std::nullopt);
    EXPECT_EQ(timer->FailToStartTimer(), at);
    EXPECT_EQ(Record().FailToStartTimer, at);
}

}  // namespace
