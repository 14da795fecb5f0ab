/*
 * Checks how the level manager turns points into levels, best scores, chest levels and saved
 * state. Tests edit the configuration or the saved record first, then call Create(), which loads
 * the tables and builds the manager from that record, so table edits have to come before it. The
 * record stays shared with the manager: some tests write a level or score straight into it and
 * read the answer back through the getters. Points mostly enter through AddPlaceScore, with
 * amounts that rely on the content's PlaceElementScore being 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/Configs.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "presentation/effects/EffectViewManager.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PropsChangeRecorder.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Level::LevelDataManager;
using Message::MessageCmd;
using Message::Messager;

// Records the score messages in the order the pages hear them.
class ScoreMessages {
public:
    // Registration is by object address and method, so the destructor has to remove the same three
    // pairs; a pair left behind would point at a dead object when the next message goes out.
    ScoreMessages() {
        Messager::Add(MessageCmd::OnScoreChange, this, &ScoreMessages::Score);
        Messager::Add(MessageCmd::OnBestScoreChange, this, &ScoreMessages::Best);
        Messager::Add(MessageCmd::OnLevelReset, this, &ScoreMessages::Reset);
    }
    ~ScoreMessages() {
        Messager::Remove(MessageCmd::OnScoreChange, this, &ScoreMessages::Score);
        Messager::Remove(MessageCmd::OnBestScoreChange, this, &ScoreMessages::Best);
        Messager::Remove(MessageCmd::OnLevelReset, this, &ScoreMessages::Reset);
    }
    void Score() { heard.push_back("score"); }
    void Best() { heard.push_back("best"); }
    void Reset() { heard.push_back("reset"); }
    // One list for the three messages, so a test compares their sequence as well as their number.
    std::vector<std::string> heard;
};

class LevelDataManagerTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the managers go while the store root
    // still exists. It also releases managers that a test did not create or has already released.
    void TearDown() override {
        LevelDataManager::Release();
        Data::Props::PropsDataManager::Release();
        Pfx::EffectViewManager::Release();
        Config::Configs::Release();
    }
    // Loads the configuration and creates the manager over the current record.
    LevelDataManager& Create() {
        // EXPECT_TRUE rather than ASSERT_TRUE: a failed ASSERT returns without a value, which a
        // function returning a reference cannot do.
        EXPECT_TRUE(config.Load());
        LevelDataManager::Create();
        return *LevelDataManager::Instance;
    }
    // The live record, not a copy: a value written here after Create() is what the getters then
    // work with.
    Store::LevelData& Record() { return *Store::StoreRoot::Inst->Level; }
    // Row 0 of the common table; usable once Create() has loaded the configuration.
    const Config::ConfCommon& Common() { return *Config::ConfCommon::Get(0); }

    ConfigBuilder config = ConfigBuilder::FromContent();
    ScopedStoreRoot store;
};

// A new record carries no stage yet, and Create() turns that into stage 1. The level row and the
// chest row are looked up at the same time, which gives the first threshold of 200 and the first
// chest at level 7.
TEST_F(LevelDataManagerTest, ANewRecordStartsAtLevelOneWithTheFirstRowsThreshold) {
    LevelDataManager& level = Create();
    EXPECT_EQ(level.StartIndex(), 1) << "the unset stage becomes the first";
    EXPECT_EQ(level.CurLevel(), 1);
    ASSERT_NE(level.Config, nullptr);
    EXPECT_EQ(level.Config->ID, 1);
    EXPECT_EQ(level.LevelUpScore(), 200);
    EXPECT_EQ(level.CurScore(), 0);
    ASSERT_NE(level.ChestConfig, nullptr);
    EXPECT_EQ(level.NextChestLevel(), 7);
    EXPECT_TRUE(level.CanStartGame());
}

TEST_F(LevelDataManagerTest, TheLevelRisesThroughTheContentTable) {
    // Rows: 200, 300, 400, 450, ... so the levels are left at 200, 500, 900, 1350 points.
    struct Case {
        // Applied one after another to the same game: with {150, 50} the first add stays below 200
        // and the second lands on it, which is enough for level 2.
        std::vector<int32_t> adds;
        int32_t level;
    };
    // Trace of 1000: it passes 200, 500 and 900 and stops below 1350, so level 4. With {499, 1}
    // the first add passes 200 and rests at level 2; the last point reaches 500 and gives level 3.
    const Case cases[] = {
        {{1000}, 4},          // one add passes three levels
        {{119}, 1},
        {{199}, 1},
        {{200}, 2},           // the exact threshold passes
        {{150, 50}, 2},
        {{499, 1}, 3},
        {{1350}, 5},
    };
    for (const Case& c : cases) {
        // The record is emptied before Create(), because the manager takes its level and threshold
        // from it; a leftover score or level would shift the next case.
        Record().Reset();
        LevelDataManager& level = Create();
        for (int32_t add : c.adds) level.AddPlaceScore(add);
        EXPECT_EQ(level.CurLevel(), c.level) << c.adds.back();
        // The flag tells that some level was passed, however many; no call here takes it down
        // again.
        EXPECT_EQ(level.IsLevelUp, c.level > 1);
        ASSERT_NE(level.Config, nullptr);
        EXPECT_EQ(level.Config->ID, c.level);
        LevelDataManager::Release();
    }
}

TEST_F(LevelDataManagerTest, LevelsAboveTheTableUseTheLastRowsScore) {
    // Thirty rows of 200 .. 1750 points: 30 600 points leave level 30; every further level takes 1750.
    LevelDataManager& level = Create();
    // One point short of the 30600 that the thirty rows add up to, so the next single point is
    // what leaves the table.
    level.AddPlaceScore(30599);
    EXPECT_EQ(level.CurLevel(), 30);
    level.AddPlaceScore(1);
    EXPECT_EQ(level.CurLevel(), 31);
    // The level goes on to 31 but the row stays at 30, the last one, whose 1750 points then serve
    // each level above.
    EXPECT_EQ(level.Config->ID, 30);
    EXPECT_EQ(level.LevelUpScore(), 30600 + 1750);
    // From 30600 the thresholds are 32350, 34100 and 35850; three times 1750 lands exactly on the
    // third, so level 31 becomes 34.
    level.AddPlaceScore(1750 * 3);
    EXPECT_EQ(level.CurLevel(), 34);

    // A game that started above the table sums the last row's points for every level.
    Record().CurLevel = 40;
    Record().StartLv = 38;
    LevelDataManager::Create();
    // The threshold sums the points of the levels from StartLv up to and including CurLevel: 38,
    // 39 and 40 make three levels, 5250 points. The manager is read through Instance again because
    // it has just been created anew.
    EXPECT_EQ(LevelDataManager::Instance->LevelUpScore(), 3 * 1750);
}

TEST_F(LevelDataManagerTest, PointsFollowTheScoreTables) {
    LevelDataManager& level = Create();
    const std::vector<int32_t>& elim = Common().EliminateOneScore;  // 5, 8, 10, 12, 15, 20
    ASSERT_EQ(elim.size(), 6u);
    struct Case {
        int32_t count, combo;
        bool lightning;
        int32_t points;
    };
    // The combo picks entry combo - 1, held inside the list at both ends: 0 takes entry 0 and 9
    // takes entry 5. Lightning adds its point per element before the multiplication, so 5 elements
    // at combo 3 give 5 * (10 + 1) = 55.
    const Case cases[] = {
        {4, 0, false, 4 * elim[0]},  // no combo counts as the first
        {4, 1, false, 4 * elim[0]},
        {4, 6, false, 4 * elim[5]},
        {4, 9, false, 4 * elim[5]},  // beyond the list: the last entry
        {1, 2, true, elim[1] + 1},   // a lightning element scores one more
        {5, 3, true, 5 * (elim[2] + 1)},
        {0, 3, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(level.CalcElimScore(c.count, c.combo, c.lightning), c.points) << c.count << " x" << c.combo;
    EXPECT_EQ(level.CalcGuideElimScore(7), 7);
    // Just the third argument scales the bomb points; 9 and 4 are there to show that they drop
    // out.
    EXPECT_EQ(level.CalcBombScore(9, 4, 3), 3 * Common().BombScore) << "count and combo play no part";

    // The four ways to add points go into one running score: 4 placed elements, 6 guide points, 2
    // * 8 for an elimination at combo 2, and one bomb. The day total has to move by the same
    // amount.
    level.AddPlaceScore(4);
    EXPECT_EQ(level.CurScore(), 4 * Common().PlaceElementScore);
    level.AddGuideElimScore(6);
    level.AddElimScore(2, 2, false);
    level.AddBombScore(5, 1, 1);
    const int32_t total = 4 * Common().PlaceElementScore + 6 + 2 * elim[1] + Common().BombScore;
    EXPECT_EQ(level.CurScore(), total);
    EXPECT_EQ(level.TotalScoreDay(), total);
}

TEST_F(LevelDataManagerTest, OnlyTheFirstNewBestOfAGameCountsAsABreak) {
    // A best above 0 gives the game something to beat; with a best of 0 a game counts as breaking
    // the record from its start.
    Record().BestScore = 50;
    Record().IsBreakRecord = false;
    LevelDataManager& level = Create();
    // Created after the manager, so the list holds just what the adds below send.
    ScoreMessages messages;
    level.AddPlaceScore(50);
    EXPECT_EQ(level.BestScore(), 50);
    EXPECT_FALSE(level.IsBreakingRecord()) << "equal to the best is no new best";
    EXPECT_TRUE(messages.heard.empty());

    level.AddPlaceScore(1);
    EXPECT_EQ(level.BestScore(), 51);
    EXPECT_TRUE(level.IsBreakingRecord());
    EXPECT_EQ(level.BreakRecordCountDay(), 1);
    level.AddPlaceScore(10);
    EXPECT_EQ(level.BestScore(), 61);
    EXPECT_EQ(level.BreakRecordCountDay(), 1) << "later bests of the same game do not count again";
    // One message for 51 and one for 61, although the break was counted once. No score message
    // appears: AddPlaceScore does not send one itself.
    EXPECT_EQ(messages.heard, (std::vector<std::string>{"best", "best"}));
}

TEST_F(LevelDataManagerTest, ReloadEndsTheGameAndOpensTheNextRecordFlags) {
    // Stage 1 restarts at level 1 and is reached at level 1; stage 2 restarts at level 5 and is
    // reached at level 8.
    config.Set("common", 0, "ResetLevels", std::vector<int>{1, 5})
        .Set("common", 0, "ReachLevels", std::vector<int>{1, 8});
    LevelDataManager& level = Create();
    const int32_t minBest = Common().MinScoreBest, maxBest = Common().MaxScoreBest;
    // 700 points pass 200 and 500, so the game ends at level 3 and Reload has a level, a score and
    // a best to put away.
    level.AddPlaceScore(700);
    ASSERT_GT(level.CurLevel(), 1);
    ScoreMessages messages;
    level.Reload();
    // The reset message goes out before the score message, so listeners hear of the new game
    // before they hear of its score.
    EXPECT_EQ(messages.heard, (std::vector<std::string>{"reset", "score"}));
    EXPECT_EQ(level.CurLevel(), 1) << "with stage 1 the first entry always matches";
    EXPECT_EQ(level.StartIndex(), 1);
    EXPECT_EQ(level.StartLevel(), 1);
    EXPECT_EQ(level.LastScore(), 700);
    EXPECT_EQ(level.CurScore(), 0);
    EXPECT_EQ(level.LevelUpScore(), 200);
    EXPECT_FALSE(level.IsLevelUp);
    EXPECT_EQ(level.StartBestScore(), 700);
    EXPECT_EQ(level.LastBestScoreCount(), 0) << "the game broke the record";
    EXPECT_TRUE(level.IsLastBreakRecord());
    EXPECT_FALSE(level.IsBreakingRecord()) << "a best score exists now";

    // A game without a new best counts on; the start best clamps into [MinScoreBest, MaxScoreBest).
    struct Case {
        int32_t best, startBest;
    };
    const Case cases[] = {{minBest - 1, minBest}, {minBest, minBest}, {maxBest - 1, maxBest - 1},
                          {maxBest, maxBest},     {maxBest + 5, maxBest}};
    // Runs on over the cases: no points are added between the reloads, so each one ends a game
    // without a new best and raises the count by one, from 1 to 5.
    int32_t count = 0;
    for (const Case& c : cases) {
        // Written straight into the record, so the best changes without counting as broken.
        Record().BestScore = c.best;
        level.Reload();
        EXPECT_EQ(level.StartBestScore(), c.startBest) << c.best;
        EXPECT_EQ(level.LastBestScoreCount(), ++count);
        EXPECT_FALSE(level.IsLastBreakRecord());
    }
    // No best score at all: the next game breaks the record from its start.
    Record().BestScore = 0;
    level.Reload();
    EXPECT_TRUE(level.IsBreakingRecord());
}

TEST_F(LevelDataManagerTest, TheStageWalkTakesTheFirstReachedStage) {
    // The walk goes up from k = 0 and stops where the level is at least ReachLevels[k] or k + 1 is
    // the current stage. The new game then starts at level ResetLevels[k] in stage k + 1.
    config.Set("common", 0, "ResetLevels", std::vector<int>{1, 5, 9})
        .Set("common", 0, "ReachLevels", std::vector<int>{20, 8, 12});
    struct Case {
        int32_t level, startIndex;
        int32_t newLevel, newIndex;
    };
    // Trace of {10, 3}: at k = 0, 10 is below 20 and stage 1 is not 3; at k = 1, 10 reaches 8, so
    // level 5 and stage 2. In {4, 3} no reach level is met and the walk ends at the stage itself,
    // k = 2, with level 9.
    const Case cases[] = {
        {3, 2, 5, 2},    // below every reach level, but k + 1 == stage 2 matches at k = 1
        {10, 3, 5, 2},   // 10 ≥ 8 comes first
        {25, 3, 1, 1},
        {4, 3, 9, 3},    // only the stage itself matches
    };
    for (const Case& c : cases) {
        Record().Reset();
        Record().CurLevel = c.level;
        // Kept equal to the level: a start level above the current one would be corrected on
        // creation.
        Record().StartLv = c.level;
        Record().StartIndex = c.startIndex;
        LevelDataManager& level = Create();
        level.Reload();
        EXPECT_EQ(level.CurLevel(), c.newLevel) << c.level << "/" << c.startIndex;
        EXPECT_EQ(level.StartIndex(), c.newIndex) << c.level << "/" << c.startIndex;
        LevelDataManager::Release();
    }
}

TEST_F(LevelDataManagerTest, TheScoreBandIsTheLastMatchingRowElseTheLast) {
    // Content bands: [0, 0.5), [0.5, 0.8), [0.8, 1.0), [1.0, 1000).
    Record().StartBestScore = 1000;
    LevelDataManager& level = Create();
    struct Case {
        int32_t score, band;
    };
    // The band is looked up by score divided by StartBestScore: 499 / 1000 is below 0.5 and stays
    // in band 0, while 500 / 1000 meets the lower bound of band 1. Lower bounds belong to their
    // band, upper bounds do not.
    const Case cases[] = {{0, 0}, {499, 0}, {500, 1}, {799, 1}, {800, 2}, {999, 2}, {1000, 3}, {999999, 3},
                          {1000000, 3} /* no row holds 1000: the last band */};
    for (const Case& c : cases) {
        Record().CurScore = c.score;
        EXPECT_EQ(level.GetScoreBestLv(), c.band) << c.score;
    }
    // 0.8 as a float: 4 of 5 is in the third band, as the bound is written.
    Record().StartBestScore = 5;
    Record().CurScore = 4;
    // The ratio and the bound need the same precision: 4 / 5 as a double is slightly less than 0.8
    // stored as a float, and would fall into band 1.
    EXPECT_EQ(level.GetScoreBestLv(), 2);
}

TEST_F(LevelDataManagerTest, TheLevelChestWalksItsRowsThenRepeatsTheLast) {
    Pfx::EffectViewManager::Create();
    LevelDataManager& level = Create();
    Data::Props::PropsDataManager::Create();
    // Rows at levels 7, 9, 12, 16, 20, 25; then every 5 levels (OverLevelChest) with the last row's props.
    std::vector<int32_t> next{level.NextChestLevel()};
    // Eight grants after the starting value make nine entries. The first five walk the rows up to
    // 25; the last three add 5 each for 30, 35 and 40.
    for (int i = 0; i < 8; ++i) {
        level.SendReward(true);
        next.push_back(level.NextChestLevel());
    }
    EXPECT_EQ(next, (std::vector<int32_t>{7, 9, 12, 16, 20, 25, 30, 35, 40}));
    // The chest granted last was the one at level 35; 40 is the one still ahead.
    EXPECT_EQ(level.CurChestLevel(), 35);
    EXPECT_EQ(level.ChestConfig->ID, 6);

    // A restart after the rows ran out keeps the saved next chest.
    LevelDataManager::Create();
    // The saved 40 has to win over the last row's own level, 25, or the chests above the table
    // would be granted again.
    EXPECT_EQ(LevelDataManager::Instance->NextChestLevel(), 40);
    EXPECT_EQ(LevelDataManager::Instance->ChestConfig->ID, 6);
}

TEST_F(LevelDataManagerTest, TheLevelChestGrantsItsPropsButTheHiddenOnes) {
    Pfx::EffectViewManager::Create();
    LevelDataManager& level = Create();
    Data::Props::PropsDataManager::Create();
    Data::Props::PropsDataManager& props = *Data::Props::PropsDataManager::Instance;
    // Row 1: 30 coins and a hammer, HideNum 1.
    const int32_t coins = props.CoinCount(), hammers = props.HammerCount();
    level.SendReward(false);
    EXPECT_EQ(props.CoinCount(), coins + 30);
    EXPECT_EQ(props.HammerCount(), hammers) << "the hidden last entry is withheld";
    level.SendReward(true);  // row 2: 40 coins and a dye
    // 30 from row 1 and 40 from row 2: a grant moves on to the next row even when it withheld an
    // entry.
    EXPECT_EQ(props.CoinCount(), coins + 70);
}

TEST_F(LevelDataManagerTest, UnlocksTheChestAboveLevelSixAndClearsTheDayCounters) {
    LevelDataManager& level = Create();
    // 1000 points give level 4, which is too low for the chest; level 7 is then written into the
    // record without playing up to it.
    level.AddPlaceScore(1000);
    level.UnlockForLv();
    EXPECT_FALSE(level.LevelChestUnlock()) << "level 4";
    Record().CurLevel = 7;
    level.UnlockForLv();
    EXPECT_TRUE(level.LevelChestUnlock());

    ASSERT_GT(level.TotalScoreDay(), 0);
    ASSERT_EQ(level.BreakRecordCountDay(), 0);
    // The points above left this count at 0, so it is set by hand to give CrossDay something to
    // clear.
    Record().BreakRecordCountDay = 3;
    level.CrossDay(1);
    EXPECT_EQ(level.TotalScoreDay(), 0);
    EXPECT_EQ(level.BreakRecordCountDay(), 0);
    EXPECT_GT(level.CurScore(), 0) << "the game's score stays";
}

TEST_F(LevelDataManagerTest, ClearingScoresForTheDragTutorial) {
    Record().BestScore = 900;
    Record().CurScore = 40;
    LevelDataManager& level = Create();
    ScoreMessages messages;
    level.ClearCurScore();
    level.ClearBestScore();
    EXPECT_EQ(level.CurScore(), 0);
    EXPECT_EQ(level.BestScore(), 0);
    // The start best follows the cleared best, but is lifted to the configured minimum instead of
    // becoming 0.
    EXPECT_EQ(level.StartBestScore(), Common().MinScoreBest);
    EXPECT_EQ(messages.heard, (std::vector<std::string>{"score", "best"}));
}

TEST_F(LevelDataManagerTest, BadSavedValuesAreLoggedAndTakeSafeOnes) {
    // Read from a builder of its own, because the case table needs the number before Create() has
    // loaded the configuration.
    const int32_t minBest = ConfigBuilder::FromContent().Rows("common")[0]["MinScoreBest"].get<int32_t>();
    struct Case {
        const char* what;
        int32_t curLevel, startLv, startIndex, startBest;
        int32_t wantLevel, wantStart, wantIndex, wantBest;
        const char* logged;
    };
    // As a start level, the lowest int32_t makes the distance to level 5 overflow, so it must be
    // corrected before anything is summed or subtracted.
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    // The corrections: a start level out of range becomes the current level, a level below 1
    // becomes 1, a stage outside the stages becomes 1, and a start best of 0 or less becomes
    // MinScoreBest. A stage of -1 is the normal unset value and is not reported.
    const Case cases[] = {
        {"start level far below", 5, kMin, 1, 1000, 5, 5, 1, 1000, "StartLv"},
        {"start level above the level", 5, 9, 1, 1000, 5, 5, 1, 1000, "StartLv"},
        {"level below 1", -3, 1, 1, 1000, 1, 1, 1, 1000, "CurLevel"},
        {"stage beyond the stages", 1, 1, 4, 1000, 1, 1, 1, 1000, "StartIndex"},
        {"stage 0", 1, 1, 0, 1000, 1, 1, 1, 1000, "StartIndex"},
        {"start best 0", 1, 1, 1, 0, 1, 1, 1, minBest, "StartBestScore"},
        {"start best negative", 1, 1, 1, -7, 1, 1, 1, minBest, "StartBestScore"},
        {"unset stage", 1, 1, -1, 1000, 1, 1, 1, 1000, nullptr},
    };
    for (const Case& c : cases) {
        Record().Reset();
        Record().CurLevel = c.curLevel;
        Record().StartLv = c.startLv;
        Record().StartIndex = c.startIndex;
        Record().StartBestScore = c.startBest;
        // Made anew for each case and before Create(), which does the logging, so a case cannot
        // pass on an earlier case's line.
        LogCapture log;
        LevelDataManager& level = Create();
        EXPECT_EQ(level.CurLevel(), c.wantLevel) << c.what;
        EXPECT_EQ(level.StartLevel(), c.wantStart) << c.what;
        EXPECT_EQ(level.StartIndex(), c.wantIndex) << c.what;
        EXPECT_EQ(level.StartBestScore(), c.wantBest) << c.what;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(std::string("saved ") + c.logged)) << c.what;
        } else {
            EXPECT_FALSE(log.Contains("[LevelDataManager]")) << c.what;
        }
        // The score is 0, so a usable start best gives ratio 0 and band 0. With a start best of 0
        // the floating-point ratio would be no number, match no row and end in the last band.
        EXPECT_EQ(level.GetScoreBestLv(), 0) << c.what;
        LevelDataManager::Release();
    }
}

TEST_F(LevelDataManagerTest, ALevelRowWithoutPointsEndsTheLevelUp) {
    // The last row with 0 points would repeat above the table and pass a level on every loop.
    config.Set("levelup", 30, "Score", 0).Set("levelup", 3, "Score", -5);
    LogCapture log;
    LevelDataManager& level = Create();
    level.AddPlaceScore(500);  // leaves 1 (200) and 2 (500): level 3 has no points to leave it
    EXPECT_EQ(level.CurLevel(), 3);
    EXPECT_TRUE(log.Contains("level row 3 has Score -5"));
    // The score runs far beyond the later thresholds, but a level without positive points is not
    // left, so the walk does not skip over row 3.
    level.AddPlaceScore(100000);
    EXPECT_EQ(level.CurLevel(), 3) << "stays until the game ends";

    Record().CurLevel = 29;
    Record().StartLv = 29;
    level.Reload();
    // Written again because Reload has just replaced both levels by those of the new game's stage.
    // Create() then builds the threshold from level 29.
    Record().CurLevel = 29;
    Record().StartLv = 29;
    LevelDataManager::Create();
    LevelDataManager& top = *LevelDataManager::Instance;
    top.AddPlaceScore(1000000);
    EXPECT_EQ(top.CurLevel(), 30) << "the point-less last row ends the loop";
    EXPECT_TRUE(log.Contains("level row 30 has Score 0"));
}

TEST_F(LevelDataManagerTest, WithoutLevelRowsThereIsNoLevelUpAndNoGame) {
    config.ClearTable("levelup");
    LogCapture log;
    LevelDataManager& level = Create();
    EXPECT_EQ(level.Config, nullptr);
    EXPECT_TRUE(log.Contains("level table has no rows"));
    // Points still count without level rows; it is the level walk that has nothing to work with.
    level.AddPlaceScore(5000);
    EXPECT_EQ(level.CurLevel(), 1);
    EXPECT_EQ(level.CurScore(), 5000);
    EXPECT_FALSE(level.CanStartGame());
    EXPECT_TRUE(log.Contains("the game is not started"));
}

TEST_F(LevelDataManagerTest, WithoutChestRowsTheChestGrantsNothing) {
    config.ClearTable("levelchest");
    Pfx::EffectViewManager::Create();
    LogCapture log;
    LevelDataManager& level = Create();
    Data::Props::PropsDataManager::Create();
    // Starts listening after the managers exist, so anything it hears would come from SendReward.
    PropsChangeRecorder recorder;
    EXPECT_EQ(level.ChestConfig, nullptr);
    level.SendReward(false);
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_TRUE(log.Contains("grants nothing"));
}

TEST_F(LevelDataManagerTest, QuestionAndHintThresholds) {
    LevelDataManager& level = Create();
    const std::vector<int32_t>& qu = Common().LowHighQuLv;  // 3, 10
    ASSERT_EQ(qu.size(), 2u);
    // The low question shows below the first value (2 < 3) and the high one from the second value
    // on, 10 included.
    Record().CurLevel = qu[0] - 1;
    EXPECT_TRUE(level.ShowLowQuestion());
    EXPECT_FALSE(level.ShowHighQuestion());
    Record().CurLevel = qu[1];
    EXPECT_FALSE(level.ShowLowQuestion());
    EXPECT_TRUE(level.ShowHighQuestion());
    // The lower hint still shows at 100 and ends at 101, where the upper one shows; that one has
    // ended by 501.
    Record().CurScore = 100;
    EXPECT_TRUE(level.ShowHighFillHintMin());
    Record().CurScore = 101;
    EXPECT_FALSE(level.ShowHighFillHintMin());
    EXPECT_TRUE(level.ShowHighFillHintMax());
    Record().CurScore = 501;
    EXPECT_FALSE(level.ShowHighFillHintMax());
}

}  // namespace

namespace {
TEST_F(LevelDataManagerTest, AHugeScoreAboveTheTablePassesItsLevelsAtOnce) {
    Record().CurLevel = 40;
    Record().StartLv = 40;
    LevelDataManager& level = Create();
    ASSERT_EQ(level.LevelUpScore(), 1750);
    // 17505 points hold ten whole levels of 1750, so 40 becomes 50. The next threshold covers the
    // eleven levels 40 to 50: 19250.
    level.AddPlaceScore(1750 * 10 + 5);  // ten levels of the last row's 1750
    EXPECT_EQ(level.CurLevel(), 50);
    EXPECT_EQ(level.LevelUpScore(), 1750 * 11);
    // Added to the 17505 already there, this would overflow int32_t, so the score stops at
    // 2147483647.
    level.AddPlaceScore(std::numeric_limits<int32_t>::max());  // the score saturates
    EXPECT_EQ(level.CurScore(), std::numeric_limits<int32_t>::max());
    // 2147483647 / 1750 is 1227133 whole levels. They are counted from the start level and the
    // whole score, not from the last add.
    EXPECT_EQ(level.CurLevel(), 40 + std::numeric_limits<int32_t>::max() / 1750);
    // The exact next threshold, 2147484500, does not fit in int32_t, so the check asks just that
    // the threshold is not a whole level behind the score.
    EXPECT_GT(level.LevelUpScore(), level.CurScore() - 1750);

    // Inside the table the walk matches one level at a time.
    Record().Reset();
    LevelDataManager::Create();
    // From level 1, 30600 points leave the table at level 31 and two more steps of 1750 reach 33,
    // so one add crosses from the rows into the levels above them.
    LevelDataManager::Instance->AddPlaceScore(30600 + 1750 * 2);
    EXPECT_EQ(LevelDataManager::Instance->CurLevel(), 33);
}
}  // namespace
