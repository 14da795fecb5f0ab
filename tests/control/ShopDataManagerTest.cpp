/*
 * Checks how the shop manager builds its item lookup from the store table and keeps unlocks, gifts
 * and the ad cool-down in the shop record. A test first edits table rows or the record, then calls
 * Start, which loads the configuration and creates the manager; edits to the rows after that would
 * come too late. Level updates drive the unlocks, and two messages report changes to listeners.
 * Release followed by Start plays the part of a restart on the same record.
 */
#include <gtest/gtest.h>

#include "control/data/ShopDataManager.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/Configs.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreJson.h"
#include "framework/store/StoreRoot.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Shop::ShopDataManager;

// The handlers are free functions and so cannot reach the fixture; the counters live at namespace
// level and SetUp has to zero them for each test.
int32_t shopUnlocks = 0;
void OnShopUnlock() { ++shopUnlocks; }
int32_t adTimeChanges = 0;
void OnShopAdTimeChange() { ++adTimeChanges; }

class ShopDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        shopUnlocks = adTimeChanges = 0;
        Message::Messager::Add(Message::MessageCmd::OnShopUnlock, &OnShopUnlock);
        Message::Messager::Add(Message::MessageCmd::OnShopAdTimeChange, &OnShopAdTimeChange);
    }
    void TearDown() override {
        Message::Messager::Remove(Message::MessageCmd::OnShopUnlock, &OnShopUnlock);
        Message::Messager::Remove(Message::MessageCmd::OnShopAdTimeChange, &OnShopAdTimeChange);
        ShopDataManager::Release();
        // Reset here and not in the test that fixes the clock, so a fixed time cannot leak into
        // later tests.
        Utils::DateTime::SetNowForTests(std::nullopt);
        Config::Configs::Release();
    }
    // Uses EXPECT because a fatal ASSERT only compiles in a function that returns void.
    ShopDataManager& Start() {
        EXPECT_TRUE(config.Load());
        ShopDataManager::Create();
        return *ShopDataManager::Instance;
    }
    Store::ShopData& Record() { return *Store::StoreRoot::Inst->Shop; }

    ConfigBuilder config = ConfigBuilder::FromContent();
    ScopedStoreRoot _store;
};

TEST_F(ShopDataManagerTest, RepeatedIapIsLoggedAndLeftOutAndTheFirstAdRowIsTheWatchAdItem) {
    LogCapture log;
    const std::string iap = config.Rows("store")[0]["Iap"];
    // Row 9 repeats row 1's key, so the lookup must still give 1. Row 10 copies ad row 2 under its
    // own key: it can be found by that key, but row 2 comes first and remains the watch-ad item.
    config.CopyRow("store", 1, 9, {{"Iap", iap}, {"Type", 2}});  // a duplicate key, and of the watch-ad type
    config.CopyRow("store", 2, 10, {{"Iap", "later.ad"}});      // a second ad row
    ShopDataManager& shop = Start();
    EXPECT_TRUE(log.Contains("重复Iap:" + iap));
    EXPECT_EQ(shop.IdOfIap(iap), 1);
    EXPECT_EQ(shop.IdOfIap("later.ad"), 10);
    EXPECT_EQ(shop.WatchAdId(), 2);
    EXPECT_EQ(shop.AdCD(), Config::ConfCommon::Get(0)->ShopAdCD);
}

TEST_F(ShopDataManagerTest, NoAdRowLeavesNoWatchAdItem) {
    // Row 2 is the only ad row of the content; without it the id is -1, which stands for no item.
    config.RemoveRow("store", 2);
    EXPECT_EQ(Start().WatchAdId(), -1);
}

TEST_F(ShopDataManagerTest, GiftsFromTheRecordAndAMissingListReadsAsEmpty) {
    Record().Gifts = std::vector<int32_t>{3, 5};
    EXPECT_TRUE(Start().GetGiftFlag(3));
    EXPECT_TRUE(ShopDataManager::Instance->GetGiftFlag(5));
    EXPECT_FALSE(ShopDataManager::Instance->GetGiftFlag(1));
    // Lets the second Start build a new manager from the replaced record.
    ShopDataManager::Release();

    // A stored shop record written without the list.
    Store::Json stored = {{"ShopUnlock", false}};
    Store::ShopData fromFile;
    fromFile.FromJson(stored);
    // An absent list differs from an empty one: the optional has no value until the manager's
    // start fills in an empty list.
    ASSERT_FALSE(fromFile.Gifts.has_value());
    Record() = fromFile;
    ShopDataManager& shop = Start();
    EXPECT_FALSE(shop.GetGiftFlag(3));
    ASSERT_TRUE(Record().Gifts.has_value());
    EXPECT_TRUE(Record().Gifts->empty());
}

TEST_F(ShopDataManagerTest, ShopUnlocksOnlyAboveLevel9999AndTheAdItemAtItsLevel) {
    ShopDataManager& shop = Start();
    const int32_t adLv = Config::ConfCommon::Get(0)->UnlockShopAdLv;
    // Keeps the check at adLv - 1 meaningful, as that level has to be at least 1.
    ASSERT_GT(adLv, 1);
    EXPECT_FALSE(shop.ShopAdUnlock());
    shop.UpdateForLevel(adLv - 1);
    EXPECT_FALSE(shop.ShopAdUnlock());
    shop.UpdateForLevel(adLv);
    EXPECT_TRUE(shop.ShopAdUnlock());

    shop.UpdateForLevel(9999);
    EXPECT_FALSE(shop.ShopUnlock());
    EXPECT_EQ(shopUnlocks, 0);
    // 10000 is the first level that opens the shop. The message belongs to the change from locked
    // to unlocked, so level 10001 sends no second one.
    shop.UpdateForLevel(10000);
    EXPECT_TRUE(shop.ShopUnlock());
    EXPECT_EQ(shopUnlocks, 1);
    shop.UpdateForLevel(10001);
    EXPECT_EQ(shopUnlocks, 1);

    // A saved unlock is cleared at the next start; the ad item stays unlocked.
    ShopDataManager::Release();
    Start();
    EXPECT_FALSE(ShopDataManager::Instance->ShopUnlock());
    EXPECT_TRUE(ShopDataManager::Instance->ShopAdUnlock());
}

TEST_F(ShopDataManagerTest, AdTimeIsTheCoolDownAheadOfNow) {
    // With the clock fixed, SetAdTime and the expected value use the same moment; a running clock
    // could move between the two.
    const Utils::DateTime now = Utils::DateTime::Now();
    Utils::DateTime::SetNowForTests(now);
    ShopDataManager& shop = Start();
    shop.SetAdTime();
    EXPECT_EQ(shop.AdTimes(), now.AddSeconds(shop.AdCD()));
    EXPECT_EQ(adTimeChanges, 1);
}

}  // namespace
