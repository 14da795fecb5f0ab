#include <gtest/gtest.h>

#include <vector>

#include "control/data/AnalyzeDataManager.h"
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
    const Row rows[] = {{true, 50, 1000, 10}, {false, 0, 0, 0},    {false, 999, 1000, 9}, {false, 1000, 1000, 10},
                        {false, 99, 1000, 0}, {false, 350, 1000, 3}, {false, 5, 0, 10}};
    for (const Row& r : rows) EXPECT_EQ(AnalyzeMgr::ScoreRate(r.beats, r.score, r.best), r.rate) << r.score << "/" << r.best;
}

class AnalyzeMgrBoardTest : public PlayModelTest {
protected:
    void SetUp() override {
        PlayModelTest::SetUp();
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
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
    Data::Play::PlayDataManager::Create();
}

}  // namespace
