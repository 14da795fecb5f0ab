/*
 * Plays finished games against a configuration with the thresholds 3 and 8 and watches when the
 * rate-us prompt comes up. The common manager counts the games, the test passes that count to the
 * rate-us manager, and the raised flag stays the caller's job to clear. SetUp loads the
 * configuration before it creates the two singletons, and TearDown releases them before the
 * configuration. The store root is a fixture member, so it exists before SetUp and outlives both
 * managers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control/data/CommonDataManager.h"
#include "control/data/RateUsDataManager.h"
#include "framework/config/Configs.h"
#include "framework/store/StoreRoot.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::RateUs::RateUsDataManager;

class RateUsDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ConfigBuilder::FromContent().Set("common", 0, "RateUsShow", std::vector<int>{3, 8}).Load());
        RateUsDataManager::Create();
        Data::Common::CommonDataManager::Create();
        rate = RateUsDataManager::Instance;
    }
    void TearDown() override {
        Data::Common::CommonDataManager::Release();
        RateUsDataManager::Release();
        Config::Configs::Release();
    }

    ScopedStoreRoot store;
    RateUsDataManager* rate = nullptr;
};

TEST_F(RateUsDataManagerTest, EachThresholdRaisesThePromptOnce) {
    Data::Common::CommonDataManager& common = *Data::Common::CommonDataManager::Instance;
    std::vector<int32_t> raisedAt;
    // Twelve games run past the last threshold, so the list also proves that games 9 to 12 raise
    // nothing.
    for (int32_t game = 1; game <= 12; ++game) {
        common.UpdateForGameEnd();
        rate->UpdateForGameEnd(common.FailCount());
        if (rate->ShowRateUs()) {
            raisedAt.push_back(common.FailCount());
            rate->SetShowRateUs(false);  // the rate-us guide opens the page and clears it
        }
    }
    EXPECT_EQ(raisedAt, (std::vector<int32_t>{3, 8}));
    // The count ends equal to the number of thresholds, the same value that the bad-count test
    // below sets by hand for "nothing left to raise".
    EXPECT_EQ(rate->ShowRateUsCount(), 2);
}

TEST_F(RateUsDataManagerTest, AfterRatingThePromptNeverReturns) {
    rate->FinishRateUs();
    // 3 is the first threshold, so only the finished rating can hold the prompt back here.
    rate->UpdateForGameEnd(3);
    EXPECT_FALSE(rate->ShowRateUs());
    EXPECT_TRUE(rate->HasCommitRateUs());

    // Repeating the same call with the flag taken back shows that the earlier silence came from
    // the commit and not from the game count.
    rate->SetHasCommitRateUs(false);
    rate->UpdateForGameEnd(3);
    ASSERT_TRUE(rate->ShowRateUs());
    rate->FinishShowRateUs();
    EXPECT_FALSE(rate->ShowRateUs());
}

TEST_F(RateUsDataManagerTest, ABadSavedCountRaisesNothing) {
    LogCapture log;
    // A negative count cannot pick a threshold: it has to be logged and skipped, although 50 games
    // lie beyond both thresholds.
    rate->SetShowRateUsCount(-1);
    rate->UpdateForGameEnd(50);
    EXPECT_FALSE(rate->ShowRateUs());
    EXPECT_TRUE(log.Contains("ShowRateUsCount -1"));
    rate->SetShowRateUsCount(2);  // every threshold passed
    rate->UpdateForGameEnd(50);
    EXPECT_FALSE(rate->ShowRateUs());
}

TEST_F(RateUsDataManagerTest, GameOverCountersCount) {
    Data::Common::CommonDataManager& common = *Data::Common::CommonDataManager::Instance;
    common.UpdateForShowGameFail();
    common.UpdateForShowGameFail();
    common.UpdateForGameEnd();
    EXPECT_EQ(common.ShowGameFailCount(), 2);
    EXPECT_EQ(common.FailCount(), 1);
    // The manager writes through to the record, so the count is in the store without a separate
    // save step.
    EXPECT_EQ(Store::StoreRoot::Inst->Common->ShowGameFailCount, 2);
}

}  // namespace
