#include <gtest/gtest.h>

#include "tests/fixtures/LogCapture.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/GuideStep.h"

using namespace GuideTest;
using Logic::Guide::GuideStep;

namespace {

class GuideGroupTest : public GuideFixture {};

TEST_F(GuideGroupTest, CountersFollowTheTableThroughOneStepItsHoldAndTheGroup) {
    // Step 0 forbids dragging only and holds 0.5 s; step 1 finishes at once.
    auto config = Group({Step({Act(TestActionConfig::OnDemand, "a")}, true, false, 0.5f), Step({Act(0, "b")})}, true);
    guide->AddGuideGroup(config);
    // Running step 0: exactly its flags, plus the group's hint forbid.
    EXPECT_EQ(Drag(), 1);
    EXPECT_EQ(Rotate(), 0);
    EXPECT_EQ(Hint(), 1);
    EXPECT_FALSE(guide->CheckDragGuide());
    EXPECT_TRUE(guide->CanRotate());
    Frames(1);
    TestAction::Finish("a");
    Frames(1);  // the step learns of it and ends: the hold forbids both
    EXPECT_EQ(Drag(), 1);
    EXPECT_EQ(Rotate(), 1);
    EXPECT_FALSE(guide->CanRotate());
    Frames(2);  // 0.5 s of hold: not yet more than 0.5
    EXPECT_EQ(Drag(), 1);
    EXPECT_EQ(Rotate(), 1);
    EXPECT_EQ(guide->RunningGroupCount(), 1);
    Frames(1);  // released; step 1 starts, ends in the same frame, and the finished group is collected
    EXPECT_EQ(Drag(), 0);
    EXPECT_EQ(Rotate(), 0);
    EXPECT_EQ(Hint(), 0);
    EXPECT_TRUE(guide->CheckDragGuide());
    EXPECT_TRUE(guide->CanHint());
    EXPECT_EQ(guide->RunningGroupCount(), 0);
}

TEST_F(GuideGroupTest, AHoldOfOneAndAHalfSecondsIsReleasedInTheFirstFramePastIt) {
    auto config = Group({Step({Act(0, "a")}, false, false, 1.5f), Step({Act(TestActionConfig::OnDemand, "b")})});
    const int32_t id = guide->AddGuideGroup(config);
    Frames(1);  // step 0 ends in its first update; the hold begins
    ASSERT_NE(guide->FindGroup(id), nullptr);
    EXPECT_EQ(guide->FindGroup(id)->CurStepIndex(), 0);
    Frames(6);  // exactly 1.5 s of hold
    EXPECT_EQ(guide->FindGroup(id)->CurStepIndex(), 0);
    EXPECT_FALSE(Logged("b.Start@7"));
    Frames(1);  // 1.75 s
    EXPECT_EQ(guide->FindGroup(id)->CurStepIndex(), 1);
    // The next step starts in that frame and gets its first update in the same frame.
    EXPECT_TRUE(Logged("b.Start@8"));
    EXPECT_TRUE(Logged("b.Update@8"));
}

TEST_F(GuideGroupTest, AStepFinishedInItsStartEndsInItsFirstUpdateAndTheNextStartsInThatFrame) {
    auto config = Group({Step({Act(0, "a"), Act(0, "a2")}), Step({Act(TestActionConfig::OnDemand, "b")})});
    const int32_t id = guide->AddGuideGroup(config);
    EXPECT_TRUE(Logged("a.Start@0"));
    EXPECT_EQ(guide->FindGroup(id)->CurStepIndex(), 0);
    Frames(1);
    EXPECT_TRUE(Logged("a.Release@1"));
    EXPECT_TRUE(Logged("b.Start@1"));
    EXPECT_FALSE(Logged("b.Update@1"));  // its first update is in the next frame
    EXPECT_EQ(guide->FindGroup(id)->CurStepIndex(), 1);
    Frames(1);
    EXPECT_TRUE(Logged("b.Update@2"));
}

TEST_F(GuideGroupTest, ABreakInTheFirstStepLeavesTheDragAndRotateCountersAsTheyWere) {
    guide->ForbidDragHandle();  // a reason held elsewhere stays
    auto config = Group({Step({Act(TestActionConfig::OnDemand, "a")}, true, true), Step({Act(0, "b")})}, true);
    guide->AddGuideGroup(config);
    EXPECT_EQ(Drag(), 2);
    EXPECT_EQ(Rotate(), 1);
    guide->OnBreak();
    EXPECT_TRUE(Logged("a.Break@0"));
    EXPECT_TRUE(Logged("a.Release@0"));
    EXPECT_EQ(Drag(), 1);
    EXPECT_EQ(Rotate(), 0);
    EXPECT_EQ(Hint(), 1);  // falls when the scheduler collects the group
    Frames(1);
    EXPECT_EQ(Hint(), 0);
    EXPECT_EQ(guide->RunningGroupCount(), 0);
    EXPECT_FALSE(Logged("b.Start@1"));
}

TEST_F(GuideGroupTest, ABreakDuringAHoldLowersTheStepsCountersOnceAndStartsNoFurtherStep) {
    auto config = Group({Step({Act(0, "a")}, true, false, 2.0f), Step({Act(0, "b")})});
    guide->AddGuideGroup(config);
    Frames(1);  // holding
    EXPECT_EQ(Drag(), 1);
    EXPECT_EQ(Rotate(), 1);
    guide->OnBreak();
    EXPECT_EQ(Drag(), 0);
    EXPECT_EQ(Rotate(), 0);
    Frames(12);  // well past the hold
    EXPECT_EQ(Drag(), 0);
    EXPECT_EQ(Rotate(), 0);
    for (const auto& line : log) EXPECT_EQ(line.rfind("b.", 0), std::string::npos) << line;
    EXPECT_EQ(guide->RunningGroupCount(), 0);
}

TEST_F(GuideGroupTest, AnActionsOwnForbidFallsWithItsRelease) {
    auto config = Group({Step({Act(TestActionConfig::OnDemand, "a")})});
    guide->AddGuideGroup(config);
    TestAction::Live["a"]->ForbidDragNow();
    EXPECT_EQ(Drag(), 1);
    TestAction::Finish("a");
    Frames(1);
    EXPECT_EQ(Drag(), 0);
    EXPECT_EQ(Rotate(), 0);
}

TEST_F(GuideGroupTest, AnActionReportedFinishedTwiceCountsOnce) {
    Logic::Guide::GuideStepConfig config =
        Step({Act(TestActionConfig::OnDemand, "a"), Act(TestActionConfig::OnDemand, "b")});
    GuideStep step;
    int32_t finished = 0;
    step.OnInit(&config, [&] { ++finished; }, 0, 0);
    step.OnStart();
    TestAction* a = TestAction::Live["a"];
    step.OnFinishAction(a);
    step.OnFinishAction(a);
    step.OnUpdate();
    EXPECT_EQ(finished, 0);  // one of two
    step.OnFinishAction(TestAction::Live["b"]);
    step.OnUpdate();
    EXPECT_EQ(finished, 1);
    step.OnEnd();
    step.OnRelease();
}

TEST_F(GuideGroupTest, AnUnknownKindIsLoggedAndLeftOutAndTheStepRunsWithTheOthers) {
    LogCapture capture;
    auto config = Group({Step({std::make_shared<Logic::Guide::GuideActionConfig>("NoSuchAction"), Act(1, "a")})});
    guide->AddGuideGroup(config);
    EXPECT_TRUE(capture.Contains("Error Type NoSuchAction"));
    Frames(2);  // a finishes in its first update and is done in the second
    EXPECT_EQ(guide->RunningGroupCount(), 0);
}

TEST_F(GuideGroupTest, GroupAndActionIdsCountUpAndResetWithTheManagers) {
    Logic::Guide::GuideManager::ResetStatics();
    Logic::Guide::GuideGroupConfig first;
    Logic::Guide::GuideGroupConfig second;
    EXPECT_EQ(first.Id, 0);
    EXPECT_EQ(second.Id, 1);
    auto a = Logic::Guide::GuideActionRegistry::Create("TestAction");
    auto b = Logic::Guide::GuideActionRegistry::Create("TestAction");
    EXPECT_EQ(b->Id, a->Id + 1);
    Logic::Guide::GuideManager::ResetStatics();
    EXPECT_EQ(Logic::Guide::GuideGroupConfig().Id, 0);
    EXPECT_EQ(Logic::Guide::GuideActionRegistry::Create("TestAction")->Id, 0);
}

TEST_F(GuideGroupTest, AGroupWithoutStepsFinishesAndIsCollected) {
    guide->AddGuideGroup(Group({}, true));
    Frames(1);
    EXPECT_EQ(guide->RunningGroupCount(), 0);
    EXPECT_EQ(Hint(), 0);
}

}  // namespace
