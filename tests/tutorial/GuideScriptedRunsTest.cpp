// The two dormant scripted tutorials (rotate and merge) started by their triggers on a fixture game and run
// once to their end through the game controller; every tutorial counter is back at 0 afterwards. Without a
// play view or pages, the screen-element and effect actions log their missing positions and finish.
#include <gtest/gtest.h>

#include "control/controller/LogicManager.h"
#include "control/data/LevelDataManager.h"
#include "engine/scene/GameObject.h"
#include "framework/store/StoreRoot.h"
#include "tests/fixtures/TurnFixture.h"
#include "tutorial/GuideManager.h"

namespace {

using Data::Play::WaitBlockType;
using Logic::Guide::GuideManager;

class GuideScriptedRunsTest : public TurnFixture {
protected:
    void Configure(ConfigBuilder& config) override {
        // Rising rows of one piece in the last column, so that the lesson's low targets stay free.
        config.SetRow("guideblock", {{"ID", 9100}, {"Shape", 1}, {"Pos", {{"Id", 7}, {"Count", 0}}}, {"Color", {4}}, {"Rotate", 0}});
        config.SetRow("guideblockgroup", {{"ID", 91}, {"BlockIds", {9100}}});
    }
    void SetUp() override {
        TurnFixture::SetUp();
        guide = Engine::GameObject::Create("Guide")->AddComponent<GuideManager>();
        Data::Guide::GuideDataManager::Instance->FinishDragGuide();
    }
    void Frames(int n) { W().Step(n); }
    void ExpectCountersAtZero() {
        EXPECT_EQ(guide->RunningGroupCount(), 0);
        EXPECT_EQ(guide->ForbidDragCount(), 0);
        EXPECT_EQ(guide->ForbidRotateCount(), 0);
        EXPECT_EQ(guide->ForbidHintCount(), 0);
        EXPECT_EQ(guide->CheckDragNum(), 0);
        EXPECT_EQ(guide->CheckRotateNum(), 0);
        EXPECT_EQ(guide->RotateGuideId, -1);
        EXPECT_EQ(guide->MergeGuideId, -1);
        EXPECT_TRUE(guide->CanHintTimer());
    }
    // Waits until the lesson waits for a drop, then drops a panel block on the cell through the controller
    // (the Middle one for the first, then whichever fits) and plays the turn out.
    void DropAt(int32_t x, int32_t y) {
        for (int i = 0; i < 900 && guide->CheckDragNum() == 0; ++i) Frames(1);
        ASSERT_GT(guide->CheckDragNum(), 0) << "the lesson waits for a drop at (" << x << ", " << y << ")";
        for (int i = 0; i < 900 && !(guide->CheckDragGuide() && Logic::LogicManager::Instance->IsReady()); ++i)
            Frames(1);
        for (WaitBlockType slot : {WaitBlockType::Middle, WaitBlockType::Right, WaitBlockType::Left}) {
            Data::Play::BlockData* block = W().Panel().Get(slot);
            if (!block || !W().Grid().FillTest(x, y, *block)) continue;
            Logic::LogicManager::Instance->FillBlock(*block, x, y, false);
            W().RunTurn();
            return;
        }
        std::string board;
        for (const std::string& row : W().Board()) board += row + "\n";
        for (const std::string& row : W().PanelText()) board += row + "\n";
        ADD_FAILURE() << "no panel block fits (" << x << ", " << y << ")\n" << board;
    }
    GuideManager* guide = nullptr;
};

TEST_F(GuideScriptedRunsTest, TheRotateTutorialRunsToItsEndAfterTwoRotations) {
    W().NewGame(5);
    guide->TryRotateGuide();
    EXPECT_EQ(guide->QueuedGuideCount(), 0) << "rotation is locked: nothing is queued";
    Store::StoreRoot::Inst->Play->RotateUnlock = true;
    guide->TryRotateGuide();
    EXPECT_FALSE(guide->CanHintTimer()) << "a queued rotate tutorial holds the idle hint back";
    guide->StartNextGuide();
    EXPECT_EQ(guide->RotateGuideId, 1);
    Frames(3);
    guide->RotateGuide();
    Frames(3);
    EXPECT_EQ(guide->RotateGuideId, 1) << "one rotation of two";
    guide->RotateGuide();
    Frames(30);  // the last step's ending effect finishes at once
    EXPECT_TRUE(Data::Guide::GuideDataManager::Instance->HasRotateGuided());
    ExpectCountersAtZero();
}

TEST_F(GuideScriptedRunsTest, TheMergeTutorialClearsBuildsItsBoardAndRunsThroughItsThreeDrops) {
    W().NewGame(5);
    guide->TryMergeGuide();
    EXPECT_EQ(guide->QueuedGuideCount(), 0) << "level 1: nothing is queued";
    Store::StoreRoot::Inst->Level->CurLevel = 2;
    for (int i = 0; i < 6; ++i) W().Model().AddNextGoUpGroups(91);
    guide->TryMergeGuide();
    guide->StartNextGuide();
    EXPECT_EQ(guide->MergeGuideId, 2);
    EXPECT_TRUE(Store::StoreRoot::Inst->Play->MergeUnlock);
    DropAt(1, 3);
    DropAt(0, 2);
    DropAt(2, 2);
    for (int i = 0; i < 600 && guide->MergeGuideId != -1; ++i) Frames(1);
    EXPECT_TRUE(Data::Guide::GuideDataManager::Instance->HasMergeGuided());
    ExpectCountersAtZero();
}

TEST_F(GuideScriptedRunsTest, TheGenerateAfterDragGuidesDealTheirScriptedBlocksNext) {
    W().NewGame(5);
    guide->TryGenerateAfterDrag1Guide();
    guide->TryGenerateAfterDrag2Guide();
    EXPECT_EQ(guide->QueuedGuideCount(), 2);
    guide->StartNextGuide();
    EXPECT_TRUE(Data::Guide::GuideDataManager::Instance->HasGenerateAfterDrag1());
    Frames(70);
    EXPECT_TRUE(Data::Guide::GuideDataManager::Instance->HasGenerateAfterDrag2()) << "the second one 1 s later";
    guide->TryGenerateAfterDrag1Guide();
    EXPECT_EQ(guide->QueuedGuideCount(), 0) << "done once";
}

}  // namespace
