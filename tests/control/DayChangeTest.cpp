/*
 * Runs the day check under a clock the tests set by hand and reads the result from the stored
 * records and the data managers. Launch() plays an application start: it creates the environment
 * manager, looks for a day change and then counts the live day. Later checks come from another
 * launch, from a direct call to CheckCrossDay, or from the per-frame message once enough frame
 * time has passed. Calendar time and frame time are separate here, so a test can move the date
 * without running frames and the reverse. The managers are global instances, which the fixture
 * creates and releases around each test.
 */
#include <gtest/gtest.h>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/EnvDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/StarDataManager.h"
#include "control/data/TimerDataManager.h"
#include "control/handlers/CommonHandler.h"
#include "engine/core/Loop.h"
#include "framework/config/Configs.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/DateTime.h"
#include "framework/util/DateTimeExtension.h"
#include "presentation/effects/EffectViewManager.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/FixedClock.h"
#include "tests/fixtures/ScopedStoreRoot.h"
#include "tests/fixtures/ScopedTimeZone.h"

namespace {
using Data::EnvDataManager;
using Utils::DateTime;
using Utils::DateTimeExtension;

// The day check with the managers the day change closes, under a local clock the test moves.
class DayChangeTest : public EngineFixture {
protected:
    // The configuration is loaded before the managers are created. The environment manager is left
    // to Launch(), so that a test can set the clock before the first day check.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
        Pfx::EffectViewManager::Create();
        Data::Props::PropsDataManager::Create();
        Data::Level::LevelDataManager::Create();
        Data::Timer::TimerDataManager::Create();
        Data::Analyze::AnalyzeDataManager::Create();
    }
    void TearDown() override {
        // The environment goes first because it drives the others on a day change; they follow in
        // reverse order of creation. One test has already released it by this point, so a second
        // release has to be harmless.
        EnvDataManager::Release();
        Data::Analyze::AnalyzeDataManager::Release();
        Data::Timer::TimerDataManager::Release();
        Data::Level::LevelDataManager::Release();
        Data::Props::PropsDataManager::Release();
        Pfx::EffectViewManager::Release();
        Config::Configs::Release();
        EngineFixture::TearDown();
    }
    // One launch's start-up: the environment, then (once every data manager exists) the two day checks.
    EnvDataManager& Launch() {
        EnvDataManager::Create();
        // The order matters: a day change lowers IsLiveDay, and CheckLiveDay then counts the new
        // day. The other way round, yesterday's flag would still be up and the new day would not
        // be counted.
        EnvDataManager::Instance->InitCrossDay();
        EnvDataManager::Instance->CheckLiveDay();
        return *EnvDataManager::Instance;
    }
    static int32_t Day(const DateTime& t) { return DateTimeExtension::TotalOfDays(t); }
    Store::CommonData& Common() { return *Store::StoreRoot::Inst->Common; }
    Store::AnalyzeData& Analyze() { return *Store::StoreRoot::Inst->Analyze; }
    // Frames as the root object runs them: the clock advances, then the per-frame message goes out.
    static void Frames(int n, float dt) {
        // Only frame time advances. The calendar stays where the test's clock was set.
        for (int i = 0; i < n; ++i) {
            Engine::Step(dt);
            Message::Messager::Dispatch(Message::MessageCmd::OnUpdate);
        }
    }

    // Members are initialised in the order they are declared, so the zone is in force before the
    // local times below are used. In POSIX notation the sign is inverted: this zone is eight hours
    // ahead of UTC.
    ScopedTimeZone zone{"CST-8"};
    const DateTime installed{2026, 3, 5, 10, 0, 0, 0, Utils::DateTimeKind::Local};
    FixedClock clock{installed};
    ScopedStoreRoot store;
};

TEST_F(DayChangeTest, TheFirstLaunchIsDayOneAndOneLiveDay) {
    EnvDataManager& env = Launch();
    EXPECT_EQ(Common().PlayDays, 1);
    EXPECT_EQ(Common().LiveDays, 1);
    EXPECT_TRUE(Common().IsLiveDay);
    // The store keeps a whole day number, while the manager's field of the same name keeps the
    // full time, hence the two different comparisons.
    EXPECT_EQ(Common().LastDayTime, Day(installed));
    EXPECT_TRUE(env.IsFirstDay);
    EXPECT_EQ(env.LastDayTime, installed);
    EXPECT_TRUE(Analyze().CanReview) << "the review event is allowed";
    EXPECT_EQ(Data::Analyze::AnalyzeDataManager::Instance->CrossDays, 1);
    EXPECT_TRUE(Data::Timer::TimerDataManager::Instance->HasCrossDay());

    // A second launch the same day counts no second live day and closes no day.
    Analyze().CanReview = false;
    clock.Set(DateTime(2026, 3, 5, 23, 59, 0));
    Launch();
    EXPECT_EQ(Common().LiveDays, 1);
    EXPECT_EQ(Common().PlayDays, 1);
    EXPECT_FALSE(Analyze().CanReview);
}

TEST_F(DayChangeTest, ALaunchThreeDaysLaterClosesThreeDaysAndCountsCalendarDays) {
    Launch();
    // The day's counters the change closes.
    Store::StoreRoot::Inst->Level->BreakRecordCountDay = 2;
    Store::StoreRoot::Inst->Level->TotalScoreDay = 900;
    Store::StoreRoot::Inst->Star->TodayStar = 4;
    Analyze().GameCountDay = 6;

    // Only 69 hours after the install at 10:00 on the 5th, yet three days are closed, because
    // dates are subtracted and not hours. PlayDays counts the install day as 1, so it becomes 3 +
    // 1 = 4, while LiveDays rises by one for the single new launch.
    clock.Set(DateTime(2026, 3, 8, 7, 0, 0));
    EnvDataManager& env = Launch();
    EXPECT_EQ(Data::Analyze::AnalyzeDataManager::Instance->CrossDays, 3);
    EXPECT_EQ(Common().PlayDays, 4) << "calendar days since the install, not days played";
    EXPECT_EQ(Common().LiveDays, 2);
    EXPECT_EQ(Common().LastDayTime, Day(DateTime(2026, 3, 8)));
    EXPECT_FALSE(env.IsFirstDay);
    EXPECT_EQ(Analyze().LastDayBreakRecords, 2) << "kept before the level record clears it";
    EXPECT_EQ(Store::StoreRoot::Inst->Level->BreakRecordCountDay, 0);
    EXPECT_EQ(Store::StoreRoot::Inst->Level->TotalScoreDay, 0);
    EXPECT_EQ(Store::StoreRoot::Inst->Star->TodayStar, 0);
    // Today's stars are cleared even while stars are locked; only the permission to reset is
    // withheld.
    EXPECT_FALSE(Store::StoreRoot::Inst->Star->CanReset) << "stars are locked";
    EXPECT_EQ(Analyze().GameCountDay, 0);
}

TEST_F(DayChangeTest, MidnightWithinASessionIsFoundWithinAMinuteOfFrames) {
    clock.Set(DateTime(2026, 3, 5, 23, 59, 30));
    Launch();
    ASSERT_EQ(Common().LiveDays, 1);
    Data::Timer::TimerDataManager::Instance->InitTimer();  // the controller's start-of-launch roll-over
    ASSERT_FALSE(Data::Timer::TimerDataManager::Instance->HasCrossDay());
    Analyze().CanReview = false;

    clock.Set(DateTime(2026, 3, 6, 0, 0, 10));
    // 59 frames of one second stay under the limit although the date has already changed. The two
    // that follow bring the sum to 61, which is more than 60, and the check runs.
    Frames(59, 1.0f);
    EXPECT_EQ(Common().PlayDays, 1) << "the check waits for more than 60 s of frames";
    Frames(2, 1.0f);
    EXPECT_EQ(Common().PlayDays, 2);
    EXPECT_TRUE(Analyze().CanReview);
    EXPECT_FALSE(Common().IsLiveDay) << "the new day is counted at the next launch";
    EXPECT_EQ(Common().LiveDays, 1);
    EXPECT_TRUE(Data::Timer::TimerDataManager::Instance->HasCrossDay()) << "the day timer rolls over next launch";

    // The next minute's check finds the same day: nothing more.
    Analyze().CanReview = false;
    // Another 61 seconds are enough for a second check. CanReview was lowered by hand, so it would
    // be up again if the same day were closed twice.
    Frames(61, 1.0f);
    EXPECT_FALSE(Analyze().CanReview);
}

TEST_F(DayChangeTest, WithStarsUnlockedTheDayResetsTheStarChest) {
    Launch();
    // Unlocked after the launch and before the check, so the reset permission depends on the state
    // at the moment the day changes.
    Store::StoreRoot::Inst->Props->StarUnlock = true;
    clock.Set(DateTime(2026, 3, 6, 9, 0, 0));
    EnvDataManager::Instance->CheckCrossDay();
    EXPECT_TRUE(Store::StoreRoot::Inst->Star->CanReset);
}

TEST_F(DayChangeTest, AClockSetBackIsAnotherDayOfNoDays) {
    Launch();
    clock.Set(DateTime(2026, 3, 3, 9, 0, 0));
    EnvDataManager::Instance->CheckCrossDay();
    // The check asks whether the day differs, not whether it is later. From the 5th to the 3rd
    // gives 3 - 5 = -2 days, and PlayDays, counted from the install day as 1, becomes -2 + 1 = -1.
    EXPECT_EQ(Data::Analyze::AnalyzeDataManager::Instance->CrossDays, -2);
    EXPECT_EQ(Common().PlayDays, -1);
    EXPECT_EQ(Common().LastDayTime, Day(DateTime(2026, 3, 3)));
}

TEST_F(DayChangeTest, ReleasingTheEnvironmentStopsItsMinuteCheck) {
    Launch();
    EnvDataManager::Release();
    clock.Set(DateTime(2026, 3, 6, 9, 0, 0));
    // Past the 60-second limit with the date moved on, so a handler still registered would have
    // raised PlayDays to 2.
    Frames(70, 1.0f);  // no handler left behind to touch the freed manager
    EXPECT_EQ(Common().PlayDays, 1);
}

}  // namespace
