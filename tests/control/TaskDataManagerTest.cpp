/*
 * Drives the red, blue, score and rotate tasks through their states, which share one number with
 * the progress: -2 is locked, -1 is unlocked but not shown, and from 0 on the task counts.
 * Finishing a task's guide puts it on show, and only then do eliminations, scores and rotations
 * change it. Each test sets up its table rows, calls Create and then sends game events. The
 * fixture listens for progress and finish messages and keeps them in the order they arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control/data/TaskDataManager.h"
#include "framework/config/Configs.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/PlayEnums.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Play::ItemColor;
using Data::Task::TaskDataManager;

class TaskDataManagerTest : public ::testing::Test {
public:
    // Both handlers write to one list, so the order between the two kinds of message can be
    // checked too. They are public because a derived test class could not name them through this
    // class otherwise.
    void OnNum(int32_t id) { heard.emplace_back("num", id); }
    void OnFinish(int32_t id) { heard.emplace_back("finish", id); }

protected:
    void SetUp() override {
        Message::Messager::Add(Message::MessageCmd::OnTaskNumChange, this, &TaskDataManagerTest::OnNum);
        Message::Messager::Add(Message::MessageCmd::OnTaskFinish, this, &TaskDataManagerTest::OnFinish);
    }
    void TearDown() override {
        // The subscriptions point at this fixture, so they are removed before it is destroyed.
        Message::Messager::Remove(Message::MessageCmd::OnTaskNumChange, this, &TaskDataManagerTest::OnNum);
        Message::Messager::Remove(Message::MessageCmd::OnTaskFinish, this, &TaskDataManagerTest::OnFinish);
        TaskDataManager::Release();
        Config::Configs::Release();
    }
    TaskDataManager& Create() {
        EXPECT_TRUE(config.Load());
        TaskDataManager::Create();
        return *TaskDataManager::Instance;
    }

    ConfigBuilder config = ConfigBuilder::FromContent();
    ScopedStoreRoot store;
    std::vector<std::pair<const char*, int32_t>> heard;
};

TEST_F(TaskDataManagerTest, LockedAndUnshownTasksIgnoreEverything) {
    TaskDataManager& task = Create();
    EXPECT_FALSE(task.RedTaskUnlock()) << "a new record's tasks are locked";
    // Moves only the blue task from locked to unlocked, so one test covers both states that ignore
    // events.
    task.SetBlueTaskNum(-1);
    EXPECT_TRUE(task.BlueTaskUnlock());
    EXPECT_FALSE(task.BlueTaskShow());
    task.UpdateForElim(ItemColor::Red, 10);
    task.UpdateForElim(ItemColor::Blue, 10);
    task.UpdateForScore(5000);
    task.UpdateForRotate(false);
    EXPECT_EQ(task.RedTaskNum(), -2);
    EXPECT_EQ(task.BlueTaskNum(), -1);
    EXPECT_EQ(task.ScoreTaskNum(), -2);
    EXPECT_EQ(task.RotateTaskNum(), -2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TaskDataManagerTest, AColourTaskPassesItsTargetOnceAndStops) {
    // A target set here keeps the sums below independent of the shipped table.
    config.Set("task", 1, "TargetNum", 20);
    TaskDataManager& task = Create();
    task.FinishRedTaskGuide();
    EXPECT_TRUE(task.RedTaskShow());
    task.UpdateForElim(ItemColor::Red, 18);
    task.UpdateForElim(ItemColor::Green, 4);  // no green task
    // 18 + 5 = 23 passes 20. The surplus of 3 is kept, and this step is reported as finished only,
    // without a progress message of its own.
    task.UpdateForElim(ItemColor::Red, 5);
    EXPECT_EQ(task.RedTaskNum(), 23);
    EXPECT_TRUE(task.RedTaskFinish());
    task.UpdateForElim(ItemColor::Red, 5);
    EXPECT_EQ(task.RedTaskNum(), 23) << "a finished task no longer changes";
    EXPECT_EQ(heard, (std::vector<std::pair<const char*, int32_t>>{{"num", 1}, {"finish", 1}}));
}

TEST_F(TaskDataManagerTest, TheScoreTaskTakesTheScoreAndTheRotateTaskCountsRounds) {
    TaskDataManager& task = Create();
    task.FinishScoreTaskGuide();
    task.FinishRotateTaskGuide();
    task.UpdateForScore(1200);
    // A lower score after a higher one is the case that tells setting from adding: adding would
    // give 2100.
    task.UpdateForScore(900);
    EXPECT_EQ(task.ScoreTaskNum(), 900) << "set, not added";
    task.UpdateForScore(3000);
    EXPECT_TRUE(task.ScoreTaskFinish());

    task.UpdateForRotate(false);  // first rotation of the round
    task.UpdateForRotate(true);   // second rotation of the same round
    // A round may report two rotations, but only the one flagged false counts, so the pair adds 1.
    EXPECT_EQ(task.RotateTaskNum(), 1);
}

TEST_F(TaskDataManagerTest, ATaskWithoutARowNeverFinishes) {
    // Row 2 belongs to the blue task. The log capture starts before Create because the missing row
    // is reported there.
    config.RemoveRow("task", 2);
    LogCapture log;
    TaskDataManager& task = Create();
    EXPECT_TRUE(log.Contains("no row 2"));
    task.FinishBlueTaskGuide();
    task.UpdateForElim(ItemColor::Blue, 100000);
    // 100000 is already counted, so the true sum would not fit into 32 bits; the number stops at
    // 2147483647.
    task.UpdateForElim(ItemColor::Blue, 2147483647);
    EXPECT_EQ(task.BlueTaskNum(), 2147483647) << "counts on without wrapping";
    EXPECT_FALSE(task.BlueTaskFinish());
    // Without a target there is nothing to reach, so even the last message reports progress and
    // not a finish.
    EXPECT_EQ(heard.back().first, std::string("num"));
}

}  // namespace
