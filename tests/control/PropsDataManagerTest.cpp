/*
 * Drives the props manager from start-up through adding, consuming and granting lists, and checks
 * both the stored counts and the change messages sent out. The manager works on a record that
 * belongs to the store, so the tests write that record directly to set a scene and read the result
 * back through the manager. The manager is built on first use, which lets a test prepare the
 * record or the configuration before start-up looks at them. Releasing it and asking again plays a
 * second start over the same record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "control/data/PropsDataManager.h"
#include "control/handlers/PropsHandler.h"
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
using Config::ConfigIdCount;
using Config::PropsType;
using Data::Props::PropsDataManager;
using Pfx::PropsChangeDes;
using Pfx::PropsChangeReason;

class PropsDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.Load());
        Pfx::EffectViewManager::Create();
    }
    void TearDown() override {
        PropsDataManager::Release();
        Pfx::EffectViewManager::Release();
        Config::Configs::Release();
    }
    // Creates the manager only when none exists, so whatever a test wrote to Record() or config
    // before the first call is what start-up sees. After a Release() the next call builds a new
    // manager.
    PropsDataManager& Props() {
        if (!PropsDataManager::Instance) PropsDataManager::Create();
        return *PropsDataManager::Instance;
    }
    Store::PropsData& Record() { return *Store::StoreRoot::Inst->Props; }

    // Both members outlive TearDown(), so the manager is released while the store record still
    // exists.
    ConfigBuilder config = ConfigBuilder::FromContent();
    ScopedStoreRoot _store;
};

TEST_F(PropsDataManagerTest, NewRecordTakesTheConfiguredCountsAndASavedZeroStays) {
    const std::vector<int32_t>& init = Config::ConfCommon::Get(0)->PropsInitNum;
    ASSERT_GE(init.size(), 5u);
    // Zero is a real count and must survive start-up, while -1 marks a count never given. The
    // hammer count is left untouched here and so takes init[0].
    Record().DyeCount = 0;  // used up in an earlier session
    Record().StarCount = -1;
    Record().StarUnlock = true;
    PropsDataManager& p = Props();
    EXPECT_EQ(p.HammerCount(), init[0]);
    EXPECT_EQ(p.DyeCount(), 0);
    EXPECT_EQ(p.ElimGroupCount(), init[2]);
    EXPECT_EQ(p.LifeCount(), init[3]);
    EXPECT_EQ(p.CoinCount(), init[4]);
    EXPECT_EQ(p.StarCount(), -1);  // stars are not part of the initial counts
    EXPECT_FALSE(p.StarUnlock());  // cleared at every start
    // A second start hands nothing out again.
    Record().HammerCount = 1;
    PropsDataManager::Release();
    EXPECT_EQ(Props().HammerCount(), 1);
}

TEST_F(PropsDataManagerTest, ShortInitialListLeavesTheMissingCountsForALaterStart) {
    LogCapture log;
    // Two entries cover only hammer and dye. The coin count is read from index 4, so it keeps its
    // -1 and can still be filled by a later start. The reload must come before the first Props()
    // call, because the counts are handed out there.
    config.Set("common", 0, "PropsInitNum", nlohmann::json::array({4, 3}));
    ASSERT_TRUE(config.Load());
    PropsDataManager& p = Props();
    EXPECT_EQ(p.HammerCount(), 4);
    EXPECT_EQ(p.DyeCount(), 3);
    EXPECT_EQ(p.CoinCount(), -1);
    EXPECT_TRUE(log.Contains("[PropsDataManager] No initial count for prop 4"));
}

TEST_F(PropsDataManagerTest, EachReasonReachesThePagesWhenItsEffectSaysSo) {
    PropsDataManager& p = Props();
    Record().CoinCount = 10;
    Record().HammerCount = 2;
    PropsChangeRecorder recorder;

    // A Normal change is announced within the call, with the count before and after: 2 to 3.
    p.AddProps(PropsType::Hammer, 1, PropsChangeReason::Normal);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].des, PropsChangeDes(PropsType::Hammer, 2, 3, PropsChangeReason::Normal));

    // These three reasons are held back until their effect reports, so the recorder stays at one
    // entry while the record already shows 10 + 1 + 5 = 16 coins.
    p.AddProps(PropsType::Coin, 1, PropsChangeReason::BlockEliminate);
    p.AddProps(PropsType::Coin, 5, PropsChangeReason::ShopGift);
    p.AddProps(PropsType::Dye, 2, PropsChangeReason::QuestionReward);
    EXPECT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(p.CoinCount(), 16);  // the record changes at once; only the display waits

    // Releases only the changes waiting under BlockEliminate. The message carries the counts from
    // the time of the change, 10 to 11, not the current 16, so the later gift can continue from 11
    // to 16.
    Pfx::EffectViewManager::Instance->DealBlockPropsChange(PropsChangeReason::BlockEliminate, Engine::Vector3(1, 1, 0));
    ASSERT_EQ(recorder.heard.size(), 2u);
    EXPECT_TRUE(recorder.heard[1].fromGrid);
    EXPECT_EQ(recorder.heard[1].des, PropsChangeDes(PropsType::Coin, 10, 11, PropsChangeReason::BlockEliminate));
    Message::Messager::Dispatch(Message::MessageCmd::OnPropsCountChangeView, PropsChangeReason::ShopGift);
    Message::Messager::Dispatch(Message::MessageCmd::OnPropsCountChangeView, PropsChangeReason::QuestionReward);
    ASSERT_EQ(recorder.heard.size(), 4u);
    EXPECT_EQ(recorder.heard[2].des, PropsChangeDes(PropsType::Coin, 11, 16, PropsChangeReason::ShopGift));
    EXPECT_EQ(recorder.heard[3].des.PType, PropsType::Dye);

    // A type without a count changes nothing and reports 0 to 0.
    p.AddProps(PropsType::None, 3, PropsChangeReason::Normal);
    ASSERT_EQ(recorder.heard.size(), 5u);
    EXPECT_EQ(recorder.heard[4].des, PropsChangeDes(PropsType::None, 0, 0, PropsChangeReason::Normal));
}

TEST_F(PropsDataManagerTest, ConsumeNeverStoresACountBelowZero) {
    PropsDataManager& p = Props();
    Record().CoinCount = 200;
    PropsChangeRecorder recorder;
    p.Consume(PropsType::Coin, 200, PropsChangeReason::Normal);  // a revive at exactly the price
    EXPECT_EQ(p.CoinCount(), 0);
    Record().StarCount = 3;
    // 3 - 5 would give -2, but the count stops at 0 and the message reports 3 to 0, the same value
    // that was stored. A stored -1 would read as a count never given at the next start.
    p.Consume(PropsType::Star, 5, PropsChangeReason::Normal);
    EXPECT_EQ(p.StarCount(), 0);
    ASSERT_EQ(recorder.heard.size(), 2u);
    EXPECT_EQ(recorder.heard[1].des, PropsChangeDes(PropsType::Star, 3, 0, PropsChangeReason::Normal));
    // The next start does not mistake an empty count for one never given.
    PropsDataManager::Release();
    EXPECT_EQ(Props().CoinCount(), 0);
}

TEST_F(PropsDataManagerTest, RewardListsGrantAllButTheWithheldEntries) {
    LogCapture log;
    using List = std::vector<std::optional<ConfigIdCount>>;
    // The ids map to hammer (100), coin (105), dye (101) and element group (102); the order
    // matters because entries are withheld from the end of the list.
    const List list = {ConfigIdCount(100, 2), ConfigIdCount(105, 50), ConfigIdCount(101, 1), ConfigIdCount(102, 3)};
    struct Row {
        List props;
        int32_t removeNum;
        int32_t hammer, coin, dye, elim;
        bool logged;
    };
    // With removeNum 2, the last two of four entries drop out: hammer 2 and coin 50 arrive, dye
    // and element group stay at 0. In the row with id 999 and an empty entry, the bad entries are
    // logged and passed over, and the hammer behind them is still granted.
    const Row rows[] = {
        {list, 0, 2, 50, 1, 3, false},
        {list, 2, 2, 50, 0, 0, false},
        {list, 4, 0, 0, 0, 0, false},
        {list, 9, 0, 0, 0, 0, false},   // more withheld than there are: nothing
        {list, -3, 2, 50, 1, 3, false},  // a negative count withholds nothing
        {{ConfigIdCount(999, 5), std::nullopt, ConfigIdCount(100, 1)}, 0, 1, 0, 0, 0, true},
        {{}, 1, 0, 0, 0, 0, false},
    };
    PropsDataManager& p = Props();
    for (const Row& r : rows) {
        // Counts and log are reset for each row, so the expected numbers are exactly what that row
        // granted and a log line from one row cannot satisfy another.
        Record().HammerCount = Record().CoinCount = Record().DyeCount = Record().ElimGroupCount = 0;
        log.lines.clear();
        p.AddProps(r.props, r.removeNum, PropsChangeReason::Normal);
        SCOPED_TRACE("removeNum " + std::to_string(r.removeNum) + " of " + std::to_string(r.props.size()));
        EXPECT_EQ(p.HammerCount(), r.hammer);
        EXPECT_EQ(p.CoinCount(), r.coin);
        EXPECT_EQ(p.DyeCount(), r.dye);
        EXPECT_EQ(p.ElimGroupCount(), r.elim);
        EXPECT_EQ(log.Contains("[PropsDataManager] Props is null"), r.logged);
    }
}

TEST_F(PropsDataManagerTest, PropIdsConfigRowsAndTheReviveUnlockQuestion) {
    // None and the value 7, which lies past the named types, both give id 0 instead of failing.
    const std::pair<PropsType, int32_t> ids[] = {{PropsType::None, 0},      {PropsType::Hammer, 100}, {PropsType::Dye, 101},
                                                 {PropsType::ElimGroup, 102}, {PropsType::Star, 103}, {PropsType::Life, 104},
                                                 {PropsType::Coin, 105},     {static_cast<PropsType>(7), 0}};
    for (const auto& [type, id] : ids) EXPECT_EQ(PropsDataManager::GetPropsId(type), id);
    PropsDataManager& p = Props();
    ASSERT_NE(p.GetConfig(PropsType::Life), nullptr);
    EXPECT_EQ(p.GetConfig(PropsType::Life)->Type, PropsType::Life);
    EXPECT_EQ(p.GetConfig(PropsType::None), nullptr);

    // Entry 4 of the unlock levels belongs to the revive. It is copied into a plain number, so the
    // later reload does not affect it.
    const int32_t reviveLv = Config::ConfCommon::Get(0)->PropsUnlockLv.at(4);
    // With a first argument of 1 the level decides, and the unlock level itself already counts.
    // With 2, level 1 is enough.
    EXPECT_TRUE(p.CanReviveUnlock(2, 1));
    EXPECT_FALSE(p.CanReviveUnlock(1, reviveLv - 1));
    EXPECT_TRUE(p.CanReviveUnlock(1, reviveLv));
    // Once the record says the revive is unlocked, the answer is no, even for arguments that
    // passed before.
    Record().ReviveUnlock = true;
    EXPECT_FALSE(p.CanReviveUnlock(2, reviveLv));
    Record().ReviveUnlock = false;
    // Four entries leave no index 4, so no level unlocks the revive, not even 1000. The route
    // through a first argument of 3 does not need that entry.
    config.Set("common", 0, "PropsUnlockLv", nlohmann::json::array({4, 6, 8, 10}));
    ASSERT_TRUE(config.Load());
    EXPECT_FALSE(p.CanReviveUnlock(1, 1000));
    EXPECT_TRUE(p.CanReviveUnlock(3, 1));
}

TEST_F(PropsDataManagerTest, CancellingPropsModeClearsTheSelection) {
    PropsDataManager& p = Props();
    p.IsUsingProps = true;
    p.UseType = PropsType::Dye;
    p.SetSelectState(true, {3, 4});
    EXPECT_EQ(p.SelectPos, (Data::Play::CellPos{3, 4}));
    // Leaving props mode resets the mode, the type and the selection together; {-1, -1} stands for
    // no cell.
    Handlers::PropsHandler::DoCancelProps();
    EXPECT_FALSE(p.IsUsingProps);
    EXPECT_EQ(p.UseType, PropsType::None);
    EXPECT_FALSE(p.IsSelect);
    EXPECT_EQ(p.SelectPos, (Data::Play::CellPos{-1, -1}));
}

}  // namespace
