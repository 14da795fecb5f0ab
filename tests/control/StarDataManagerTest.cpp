/*
 * Checks the star chest: which chest row applies, how stars fill it, when a star may be drawn and
 * what opening the chest grants. Create loads the configuration, then makes the props manager,
 * sets the install-day flag and makes the star manager last, because that one picks its row from
 * all of them. Stars are held in the props record, while the chest level and the day's total sit
 * in the star record, and tests change both directly. Recorders listen for random draws and props
 * changes, so the tests can also prove that nothing happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/data/EnvDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/StarDataManager.h"
#include "framework/config/Configs.h"
#include "framework/message/Messager.h"
#include "framework/random/RandomDefine.h"
#include "framework/store/StoreRoot.h"
#include "presentation/effects/EffectViewManager.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/DrawRecorder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PropsChangeRecorder.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Star::StarDataManager;

class StarDataManagerTest : public ::testing::Test {
public:
    // Public because the tests write &StarDataManagerTest::OnStarNum: a derived test class may not
    // form a pointer to a protected member through the base's name.
    void OnStarNum() { ++starNumChanges; }

protected:
    void SetUp() override {
        Pfx::EffectViewManager::Create();
        EnvDataManager().Create();
    }
    void TearDown() override {
        StarDataManager::Release();
        Data::Props::PropsDataManager::Release();
        Data::EnvDataManager::Release();
        Pfx::EffectViewManager::Release();
        Config::Configs::Release();
    }
    // Inside this fixture the plain name means this function, so the manager type needs its Data::
    // prefix. It creates the manager on first use.
    static Data::EnvDataManager& EnvDataManager() {
        if (!Data::EnvDataManager::Instance) Data::EnvDataManager::Create();
        return *Data::EnvDataManager::Instance;
    }
    // The configuration, the props and the star managers, on the install day or another.
    StarDataManager& Create(bool firstDay) {
        EXPECT_TRUE(config.Load());
        Data::Props::PropsDataManager::Create();
        // Must come before the star manager is created, since its chest row is chosen at that
        // point and depends on this flag.
        EnvDataManager().IsFirstDay = firstDay;
        StarDataManager::Create();
        return *StarDataManager::Instance;
    }
    Store::StarData& Record() { return *Store::StoreRoot::Inst->Star; }
    Store::PropsData& Props() { return *Store::StoreRoot::Inst->Props; }

    ConfigBuilder config = ConfigBuilder::FromContent();
    ScopedStoreRoot store;
    int starNumChanges = 0;
};

TEST_F(StarDataManagerTest, TheChestRowsAndCapFollowTheInstallDay) {
    // Rows 1..5 (5, 8, 10, 12, 15 stars) and 101..103 (3, 6, 10); DailyStar 15 on the install day, 10 after.
    struct Case {
        bool firstDay;
        int32_t chestLevel;
        int32_t rowId, star, cap;
    };
    // On the install day level 3 maps to row 103, and level 4 has no row 104, so it stays at 103.
    // On other days level 99 stays at row 5 in the same way.
    const Case cases[] = {
        {true, 1, 101, 3, 15},  {true, 3, 103, 10, 15}, {true, 4, 103, 10, 15},   // beyond: the last of its kind
        {false, 1, 1, 5, 10},   {false, 5, 5, 15, 10},  {false, 99, 5, 15, 10},
        {false, 2147483647, 5, 15, 10},  // no wrap into the install day's rows
    };
    for (const Case& c : cases) {
        // Written before Create, which reads the level when it picks the row.
        Record().ChestLevel = c.chestLevel;
        StarDataManager& star = Create(c.firstDay);
        // Fatal on purpose: the next line reads through this pointer.
        ASSERT_NE(star.Config, nullptr);
        EXPECT_EQ(star.Config->ID, c.rowId) << c.chestLevel << (c.firstDay ? " first day" : "");
        EXPECT_EQ(star.RewardStar, c.star);
        EXPECT_EQ(star.DailyMaxStar(), c.cap);
    }
}

TEST_F(StarDataManagerTest, AddingStarsStopsAtWhatTheChestNeeds) {
    StarDataManager& star = Create(false);  // chest 1 needs 5
    Props().StarCount = 0;
    PropsChangeRecorder heard;
    EXPECT_TRUE(star.AddStar(3));
    EXPECT_EQ(star.CurStar(), 3);
    EXPECT_EQ(star.GetNeedStar(), 2);
    // 3 of 5 stars are in, so of the 4 offered only 2 count: the total becomes 5, and the day's
    // total grows by the stars added, not by those offered.
    EXPECT_TRUE(star.AddStar(4)) << "only the two missing are added";
    EXPECT_EQ(star.CurStar(), 5);
    EXPECT_EQ(Record().TodayStar, 5);
    EXPECT_FALSE(star.AddStar(1)) << "the chest is full";
    EXPECT_EQ(star.CurStar(), 5);
    EXPECT_EQ(Record().TodayStar, 5);
    // The refused third call sends no props change, so two messages remain, the second going from
    // 3 to 5.
    ASSERT_EQ(heard.heard.size(), 2u);
    EXPECT_EQ(heard.heard[1].des.OldNum, 3);
    EXPECT_EQ(heard.heard[1].des.NewNum, 5);
    EXPECT_EQ(heard.heard[1].des.PType, Config::PropsType::Star);
}

TEST_F(StarDataManagerTest, NoStarIsDrawnWhileStarsAreLocked) {
    StarDataManager& star = Create(false);
    // A fixed seed makes the draws below repeat from run to run.
    Utils::RandomDefine::SetPlayRandomSeed(7);
    {
        // Lives in its own block so that it is gone before the second recorder starts and each
        // sees only its own draws.
        DrawRecorder draws;
        for (int i = 0; i < 20; ++i) EXPECT_FALSE(star.CanGenerateStar());
        EXPECT_TRUE(draws.draws.empty()) << "the play stream stays untouched";
    }
    Props().StarUnlock = true;
    DrawRecorder draws;
    Record().TodayStar = 0;  // ratio 0: the first row, 40 %
    const bool first = star.CanGenerateStar();
    // One question costs exactly one draw. Extra draws would shift the results of everything else
    // that uses the play stream.
    ASSERT_EQ(draws.draws.size(), 1u);
    EXPECT_EQ(draws.draws[0].min, 0);
    EXPECT_EQ(draws.draws[0].max, 100);
    // The draw itself is not fixed, so the test compares the answer with the rule: a result from 0
    // to 39 gives a star, 40 and above gives none.
    EXPECT_EQ(first, draws.draws[0].result < 40);
    // 11 of 10 is a ratio of 1.1, past the last row. The count of draws stays at 1 because the row
    // is looked up before the random stream is touched.
    Record().TodayStar = 11;  // above the day's cap of 10: no row, no draw
    EXPECT_FALSE(star.CanGenerateStar());
    EXPECT_EQ(draws.draws.size(), 1u);
    // Exactly at the cap the ratio is 1 and still belongs to the last row, so a draw takes place.
    Record().TodayStar = 10;  // ratio 1: the last row, 5 %
    const bool last = star.CanGenerateStar();
    ASSERT_EQ(draws.draws.size(), 2u);
    EXPECT_EQ(last, draws.draws[1].result < 5);
}

TEST_F(StarDataManagerTest, OpeningTheChestGrantsItAndMovesOnOrBackToTheFirst) {
    StarDataManager& star = Create(false);
    Message::Messager::Add(Message::MessageCmd::OnStarNumChange, this, &StarDataManagerTest::OnStarNum);
    // Taken as starting values, so the checks hold whatever a new record contains.
    const int32_t coins = Data::Props::PropsDataManager::Instance->CoinCount();
    const int32_t hammers = Data::Props::PropsDataManager::Instance->HammerCount();
    star.SendReward(false);  // chest 1: 20 coins
    EXPECT_EQ(Record().ChestLevel, 2);
    EXPECT_EQ(star.Config->ID, 2);
    EXPECT_EQ(star.RewardStar, 8);
    star.SendReward(false);  // chest 2: 30 coins and a hammer, the hammer hidden
    // 20 coins from chest 1 and 30 from chest 2 make 50. With false, the hammer of chest 2 is left
    // out of the grant.
    EXPECT_EQ(Data::Props::PropsDataManager::Instance->CoinCount(), coins + 50);
    EXPECT_EQ(Data::Props::PropsDataManager::Instance->HammerCount(), hammers);
    // With this flag the next opening returns to level 1 instead of going on to 4. It is used up
    // by that one opening.
    Record().CanReset = true;
    star.SendReward(true);  // chest 3 in full, then back to the first
    EXPECT_EQ(Record().ChestLevel, 1);
    EXPECT_FALSE(Record().CanReset);
    EXPECT_EQ(star.Config->ID, 1);
    // Chest 3 adds 40 coins to the 50 from before.
    EXPECT_EQ(Data::Props::PropsDataManager::Instance->CoinCount(), coins + 90);
    EXPECT_EQ(starNumChanges, 3);
    // The subscription holds a pointer to this fixture, which is destroyed after the test, so it
    // must not stay behind.
    Message::Messager::Remove(Message::MessageCmd::OnStarNumChange, this, &StarDataManagerTest::OnStarNum);
}

TEST_F(StarDataManagerTest, WithoutChestRowsNothingIsGrantedOrAdded) {
    // Has to run before Create loads the table. The manager then starts with a null row and a need
    // of 0.
    config.ClearTable("starchest");
    StarDataManager& star = Create(false);
    PropsChangeRecorder heard;
    LogCapture log;
    EXPECT_EQ(star.Config, nullptr);
    EXPECT_EQ(star.RewardStar, 0);
    EXPECT_FALSE(star.AddStar(2));
    // With no row to read, the call logs and returns without a props change, where reading the row
    // would follow a null pointer.
    star.SendReward(false);
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_TRUE(log.Contains("grants nothing"));
}

}  // namespace
