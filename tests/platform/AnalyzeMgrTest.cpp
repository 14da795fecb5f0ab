/*
 * Checks what the analytics manager reads from and writes to the records of its data manager, the
 * score store and the play grid. The fixtures build the singletons the calls reach, and the tests
 * put values straight into the store, call a sender or a rate function, then read the records
 * back. A sender's work shows as side effects: elapsed times written, counters zeroed, flags and
 * lists cleared. Configs load before the managers that follow them, and teardown runs in the
 * reverse order of setup. The scoped store is a fixture member, so it outlives the managers
 * created in SetUp and released in TearDown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/TimerDataManager.h"
#include "framework/store/StoreRoot.h"
#include "presentation/effects/EffectViewManager.h"
#include "framework/config/Configs.h"
#include "platform/game/AnalyzeMgr.h"
#include "puzzle/model/PlayDataManager.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/PlayModelTest.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Analyze::AnalyzeDataManager;
using Platform::Analyze::AnalyzeMgr;

class AnalyzeMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyzeDataManager::Create();
        AnalyzeMgr::Create();
    }
    void TearDown() override {
        AnalyzeMgr::Release();
        AnalyzeDataManager::Release();
    }
    ScopedStoreRoot _store;
};

TEST_F(AnalyzeMgrTest, PageRecordsAndTheirDecoding) {
    AnalyzeMgr::Inst->OpenPage(12);
    // The pause and the resume each append a -1 between the page's opening, 12, and its closing,
    // 10012. A close is thus the page id plus 10000, and GetUIid must take that offset off again.
    AnalyzeDataManager::Instance->ApplicationPause(true);
    AnalyzeDataManager::Instance->ApplicationPause(false);
    AnalyzeMgr::Inst->ClosePage(12);
    const std::vector<int32_t>& ops = AnalyzeDataManager::Instance->Data().UIOperateRound;
    ASSERT_EQ(ops, (std::vector<int32_t>{12, -1, -1, 10012}));
    EXPECT_EQ(AnalyzeMgr::GetUIid(ops[0]), 12);
    EXPECT_TRUE(AnalyzeMgr::IsOpenPage(ops[0]));
    EXPECT_FALSE(AnalyzeMgr::IsApplicationPause(ops[0]));
    EXPECT_TRUE(AnalyzeMgr::IsApplicationPause(ops[1]));
    EXPECT_EQ(AnalyzeMgr::GetUIid(ops[3]), 12);
    EXPECT_FALSE(AnalyzeMgr::IsOpenPage(ops[3]));
    EXPECT_FALSE(AnalyzeMgr::IsApplicationPause(ops[3]));
}

TEST(AnalyzeMgrRateTest, ScoreRateInTenthsOfTheBest) {
    struct Row {
        bool beats;
        int32_t score, best, rate;
    };
    // Rates are whole tenths, cut off and not rounded: 999 of 1000 gives 9 and 99 of 1000 gives 0.
    // A beaten best gives 10 whatever the scores are, as in 50 against 1000. With a best of 0
    // nothing can be divided: a score of 5 counts as 10 and a score of 0 as 0.
    const Row rows[] = {{true, 50, 1000, 10}, {false, 0, 0, 0},    {false, 999, 1000, 9}, {false, 1000, 1000, 10},
                        {false, 99, 1000, 0}, {false, 350, 1000, 3}, {false, 5, 0, 10}};
    for (const Row& r : rows) EXPECT_EQ(AnalyzeMgr::ScoreRate(r.beats, r.score, r.best), r.rate) << r.score << "/" << r.best;
}

class AnalyzeMgrBoardTest : public PlayModelTest {
protected:
    void SetUp() override {
        PlayModelTest::SetUp();
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
        // The 7 and 11 match the board drawn in the test, eleven lines of seven cells.
        Data::Play::PlayDataDefine::Init(Data::Play::PlayCommonValues{7, 11, 2, 0});
        Data::Play::PlayDataManager::Create();
    }
    void TearDown() override {
        Data::Play::PlayDataManager::Release();
        Config::Configs::Release();
        PlayModelTest::TearDown();
    }
    ScopedStoreRoot _store;
};

TEST_F(AnalyzeMgrBoardTest, FillLevelIsTheHighestOccupiedLinePlusOne) {
    EXPECT_EQ(AnalyzeMgr::GetRateFillLv(), 0);
    std::vector<std::string> rows(11, ". . . . . . .");
    rows[10] = "R . . . . . .";
    rows[8] = ". B . . . . .";
    AsciiBoard::Fill(*Data::Play::PlayDataManager::Instance->GridData, rows);
    EXPECT_EQ(AnalyzeMgr::GetRateFillLv(), 3);
    Data::Play::PlayDataManager::Release();
    EXPECT_EQ(AnalyzeMgr::GetRateFillLv(), 0);
    // Made again so that TearDown has a manager to release.
    Data::Play::PlayDataManager::Create();
}

}  // namespace

namespace {
// The senders' effects on the records: timers, level counters, review flag and the round's rising-line ids.
class AnalyzeMgrRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
        Pfx::EffectViewManager::Create();
        Data::Props::PropsDataManager::Create();
        Data::Level::LevelDataManager::Create();
        Data::Game::GameDataManager::Create();
        Data::Timer::TimerDataManager::Create();
        AnalyzeDataManager::Create();
        AnalyzeMgr::Create();
    }
    void TearDown() override {
        AnalyzeMgr::Release();
        AnalyzeDataManager::Release();
        Data::Timer::TimerDataManager::Release();
        Data::Game::GameDataManager::Release();
        Data::Level::LevelDataManager::Release();
        Data::Props::PropsDataManager::Release();
        Pfx::EffectViewManager::Release();
        Config::Configs::Release();
    }
    // Both accessors look the store root up at each call, so they need _store to be alive and
    // return the live record, not a copy.
    Store::TimerData& Timer() { return *Store::StoreRoot::Inst->Timer; }
    Store::AnalyzeData& Analyze() { return *Store::StoreRoot::Inst->Analyze; }

    ScopedStoreRoot _store;
};

TEST_F(AnalyzeMgrRecordsTest, TheLevelEventEndsAndRestartsTheLevelTimerThenZeroesTheLevelCounters) {
    Timer().Timer = 70;
    Timer().LvTimer = 10;
    Analyze().CurLvRound = 12;
    Analyze().CurLvElim = 40;
    // The level time is the clock less the timer's start, 70 - 10 = 60, and the start then moves
    // to 70 for the next level.
    AnalyzeMgr::Inst->SendLvEvent(1);
    EXPECT_EQ(Timer().LvTimeS, 60);
    EXPECT_EQ(Timer().LvTimer, 70);
    EXPECT_EQ(Analyze().CurLvRound, 0);
    EXPECT_EQ(Analyze().CurLvElim, 0);

    // The game's end sends it too, before the level returns.
    Timer().Timer = 95;
    Data::Level::LevelDataManager::Instance->AddPlaceScore(500);
    Data::Level::LevelDataManager::Instance->InitLevel();
    // InitLevel sent the event itself: 95 less the restart at 70 is 25.
    EXPECT_EQ(Timer().LvTimeS, 25);
    EXPECT_EQ(Data::Level::LevelDataManager::Instance->CurLevel(), 1);
}

TEST_F(AnalyzeMgrRecordsTest, TheEndingEventEndsTheGameTimerUnlessNothingIsSent) {
    // The ending event leaves GameTimer at 100, unlike the level event, so each report measures
    // from the same start: 300 gives 200, 400 gives 300 and 500 gives 400. An unchanged GameTimeS
    // therefore shows that nothing was sent.
    Timer().Timer = 300;
    Timer().GameTimer = 100;
    // The game-over page's report without an offered revive sends nothing and times nothing.
    AnalyzeMgr::Inst->SendEndingEvent(0, true);
    EXPECT_EQ(Timer().GameTimeS, 0);
    AnalyzeMgr::Inst->SendEndingEvent(0, false);
    EXPECT_EQ(Timer().GameTimeS, 200);

    Timer().Timer = 400;
    Store::StoreRoot::Inst->Props->ReviveUnlock = true;  // an offered revive that was passed up
    AnalyzeMgr::Inst->SendEndingEvent(0, true);
    EXPECT_EQ(Timer().GameTimeS, 300);
    Data::Game::GameDataManager::Instance->UpdateForRevive();  // already revived: nothing on offer
    Timer().Timer = 500;
    AnalyzeMgr::Inst->SendEndingEvent(0, true);
    EXPECT_EQ(Timer().GameTimeS, 300);
    AnalyzeMgr::Inst->SendEndingEvent(1, false);  // the settings page's restart always reports
    EXPECT_EQ(Timer().GameTimeS, 400);
}

TEST_F(AnalyzeMgrRecordsTest, ScoreRatesComeFromTheLevelRecord) {
    Store::LevelData& level = *Store::StoreRoot::Inst->Level;
    level.IsBreakRecord = false;
    level.IsLastBreakRecord = true;
    level.BestScore = 1000;
    level.CurScore = 350;
    level.LastScore = 120;
    EXPECT_EQ(AnalyzeMgr::GetScoreRate(), 3);
    EXPECT_EQ(AnalyzeMgr::GetLastScoreRate(), 10) << "the previous game beat the best";
    // With the flag down the rate is computed from the scores: 120 of 1000 is 1.
    level.IsLastBreakRecord = false;
    EXPECT_EQ(AnalyzeMgr::GetLastScoreRate(), 1);
    level.IsBreakRecord = true;
    EXPECT_EQ(AnalyzeMgr::GetScoreRate(), 10);

    // The store still says the record is broken, so the 0 comes from the missing manager and not
    // from the data.
    Data::Level::LevelDataManager::Release();
    EXPECT_EQ(AnalyzeMgr::GetScoreRate(), 0) << "no level record yet";
}

TEST_F(AnalyzeMgrRecordsTest, TheReviewAndReplaySendersResetTheirRecords) {
    Analyze().LastDayCombos = 7;
    // CanReview is still false here, so the combo count must survive; once it is true, one send
    // clears both the count and the flag.
    AnalyzeMgr::Inst->SendReviewEvent();
    EXPECT_EQ(Analyze().LastDayCombos, 7) << "not allowed: nothing read, nothing cleared";
    Analyze().CanReview = true;
    AnalyzeMgr::Inst->SendReviewEvent();
    EXPECT_FALSE(Analyze().CanReview);
    EXPECT_EQ(Analyze().LastDayCombos, 0);

    Analyze().GoUpIdRound = {3, 4};
    AnalyzeMgr::Inst->SendReplayEvent(true);
    EXPECT_EQ(Analyze().GoUpIdRound.size(), 2u) << "the opening fill keeps them";
    AnalyzeMgr::Inst->SendReplayEvent(false);
    EXPECT_TRUE(Analyze().GoUpIdRound.empty());
}
}  // namespace
