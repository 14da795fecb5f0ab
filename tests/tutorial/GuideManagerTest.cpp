/*
 * Drives the guide manager through its own calls and checks three jobs: starting queued guides one
 * at a time, running step groups to their end, and passing drops, clicks and rotations to the
 * checks that actions register. Each test puts state in, advances time by hand with Frames, then
 * reads the forbid counters, the store or a log. Two logs are in play: the fixture's action
 * events, read with Logged, and the sent list that Recorder callbacks fill. A finished or broken
 * group still counts until a later frame, or Reload, collects it, so many checks come in pairs
 * around a Frames call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/store/StoreRoot.h"
#include "tests/tutorial/GuideFixture.h"

using namespace GuideTest;
using Data::Guide::DragGuideOperate;
using Data::Play::CellPos;
using Data::Play::WaitBlockType;
using Logic::Guide::GuideManagerTestAccess;

namespace {

class GuideManagerTest : public GuideFixture {
protected:
    // A drag-fill check that writes "name:operation".
    Logic::Guide::GuideManager::DragFillCallback Recorder(const std::string& name) {
        // The name is captured by value because the manager keeps the callback after this call
        // returns. Success on "first" is written as "first:2".
        return [this, name](DragGuideOperate op) { sent.push_back(name + ":" + std::to_string(static_cast<int>(op))); };
    }
    // A stand-in for a registering action (only its id is used).
    std::shared_ptr<Logic::Guide::GuideAction> NewAction() {
        // Registrations are made with the raw pointer, so a test keeps the returned shared_ptr in
        // a local for as long as it uses the action. Ids count up with each creation, so two calls
        // give two distinct registrants.
        return Logic::Guide::GuideActionRegistry::Create("TestAction");
    }

    // Filled by all recorders in the order they are called, so a comparison checks who was told,
    // what, and in which order.
    std::vector<std::string> sent;
};

// These are the numeric values of DragGuideOperate as text. They must follow the enum, because
// Recorder writes the cast integer.
const std::string kClick = "0", kDrag = "1", kSuccess = "2", kFail = "3";

// An id of -1 means that tutorial is not running.
TEST_F(GuideManagerTest, CreationSetsTheInstanceWithNoScriptedTutorialRunning) {
    EXPECT_EQ(Logic::Guide::GuideManager::Instance, guide);
    EXPECT_EQ(guide->DragGuideId, -1);
    EXPECT_EQ(guide->RotateGuideId, -1);
    EXPECT_EQ(guide->MergeGuideId, -1);
    EXPECT_FALSE(guide->IsGuideEliminate);
    // The static Instance has to be cleared along with the engine, or it would carry over into the
    // next test.
    Engine::Reset();
    EXPECT_EQ(Logic::Guide::GuideManager::Instance, nullptr);
}

TEST_F(GuideManagerTest, EachStartNextGuideRunsOneQueuedGuideAndNoneWhileAGroupRuns) {
    std::vector<int> ran;
    // The loop counter is captured by value, since the guides run after the loop has ended.
    for (int i = 1; i <= 3; ++i) guide->EnqueueGuide([&ran, i] { ran.push_back(i); });
    guide->StartNextGuide();
    EXPECT_EQ(ran, std::vector<int>({1}));
    guide->AddGuideGroup(Group({Step({Act(TestActionConfig::OnDemand, "a")})}));
    guide->StartNextGuide();
    EXPECT_EQ(ran, std::vector<int>({1}));  // a group runs
    TestAction::Finish("a");
    Frames(2);  // the group ends (DelayNext 0) and the next guide starts at once, in the collecting frame
    EXPECT_EQ(ran, std::vector<int>({1, 2}));
    // Three were queued and two have run, so one is left.
    EXPECT_EQ(guide->QueuedGuideCount(), 1);
    guide->StartNextGuide();
    EXPECT_EQ(ran, std::vector<int>({1, 2, 3}));
    guide->StartNextGuide();  // empty queue: nothing
    EXPECT_EQ(guide->QueuedGuideCount(), 0);
}

// A frame lasts 0.25 s, so 2.0 s is reached in frame 8 (8 x 0.25). Reaching the delay exactly is
// enough here, whereas a step's hold has to be exceeded.
TEST_F(GuideManagerTest, DelayNextOfTwoSecondsStartsTheNextGuideInTheFirstFrameAtOrAfterIt) {
    int64_t ranAt = -1;
    guide->EnqueueGuide([&] { ranAt = Engine::Time::frameCount(); });
    guide->AddGuideGroup(Group({Step({Act(0)})}, false, 2.0f));
    Frames(1);  // collected in frame 1; the delay counts that frame's time
    EXPECT_EQ(guide->RunningGroupCount(), 0);
    Frames(6);  // 1.75 s
    EXPECT_EQ(ranAt, -1);
    Frames(1);  // 2.0 s
    EXPECT_EQ(ranAt, 8);
}

TEST_F(GuideManagerTest, NextGuideRunsAtOnceWithoutADelayAndLaterWithOne) {
    int runs = 0;
    guide->EnqueueGuide([&] { ++runs; });
    guide->EnqueueGuide([&] { ++runs; });
    guide->NextGuide(0.0f);
    EXPECT_EQ(runs, 1);
    // At 0.25 s a frame, 0.5 s takes two frames: the first leaves the count at 1 and the second
    // raises it to 2.
    guide->NextGuide(0.5f);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(1);
    EXPECT_EQ(runs, 2);
}

// With no checks registered a drop is accepted anywhere; once there are some, only a cell that has
// a check accepts it.
TEST_F(GuideManagerTest, TheDropCellRuleAnswersAndTellsTheChecks) {
    // Nothing registered: every drop is fine and nothing is sent.
    EXPECT_TRUE(guide->CheckFillGuide(2, 4));
    EXPECT_TRUE(sent.empty());

    auto first = NewAction();
    auto second = NewAction();
    guide->RegisterCheckDragFill({1, 4}, first.get(), Recorder("first"), WaitBlockType::Middle);
    guide->RegisterCheckDragFill({3, 0}, second.get(), Recorder("second"), WaitBlockType::Middle);
    EXPECT_EQ(guide->CheckDragNum(), 2);

    struct Case {
        int32_t x, y;
        bool expected;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {1, 4, true, {"first:" + kSuccess}},                       // the registered cell: success to its check only
        {2, 4, false, {"first:" + kFail, "second:" + kFail}},     // elsewhere: failure to every check
        {3, 0, true, {"second:" + kSuccess}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, otherwise the messages of the earlier drops would be compared
        // too.
        sent.clear();
        EXPECT_EQ(guide->CheckFillGuide(c.x, c.y), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(sent, c.sent) << c.x << "," << c.y;
    }
}

// The manager keeps one awaited slot. Clicks and drags from another slot are turned away while it
// is set, and None lets them all through.
TEST_F(GuideManagerTest, ClicksReachTheChecksOnlyForTheAwaitedSlot) {
    auto action = NewAction();
    guide->RegisterCheckDragFill({1, 4}, action.get(), Recorder("drag"), WaitBlockType::Middle);
    guide->CheckClick(WaitBlockType::Left);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(guide->CheckDrag(WaitBlockType::Left));
    EXPECT_TRUE(guide->CheckDrag(WaitBlockType::Middle));
    guide->CheckClick(WaitBlockType::Middle);
    EXPECT_EQ(sent, std::vector<std::string>({"drag:" + kClick}));

    // Waiting for no slot in particular: every click and drag start counts.
    sent.clear();
    // The old registration has to go first: a second one for the same action would be ignored and
    // Middle would still be awaited.
    guide->RemoveCheckDragFill({1, 4}, action.get());
    guide->RegisterCheckDragFill({1, 4}, action.get(), Recorder("any"), WaitBlockType::None);
    guide->CheckClick(WaitBlockType::Left);
    guide->CheckDragStart();
    EXPECT_EQ(sent, std::vector<std::string>({"any:" + kClick, "any:" + kDrag}));
    EXPECT_TRUE(guide->CheckDrag(WaitBlockType::Right));
}

TEST_F(GuideManagerTest, RegistrationIsOncePerActionAndRemovalAlwaysClearsTheAwaitedSlot) {
    auto first = NewAction();
    auto second = NewAction();
    guide->RegisterCheckDragFill({1, 4}, first.get(), Recorder("first"), WaitBlockType::Left);
    // The repeat is ignored as a whole. Neither the callback nor the slot is replaced, so Left is
    // still awaited below.
    guide->RegisterCheckDragFill({1, 4}, first.get(), Recorder("again"), WaitBlockType::Right);
    EXPECT_EQ(guide->CheckDragNum(), 1);
    EXPECT_EQ(guide->WaitingBlockType(), WaitBlockType::Left);
    guide->RegisterCheckDragFill({2, 4}, second.get(), Recorder("second"), WaitBlockType::Right);
    guide->RemoveCheckDragFill({1, 4}, first.get());
    EXPECT_EQ(guide->WaitingBlockType(), WaitBlockType::None);  // although the second check stays
    EXPECT_EQ(guide->CheckDragNum(), 1);
    guide->RemoveCheckDragFill({1, 4}, first.get());  // not registered any more: ignored
    // The action is registered, but for another cell. Both have to match for a removal to take
    // effect.
    guide->RemoveCheckDragFill({9, 9}, second.get());
    EXPECT_EQ(guide->CheckDragNum(), 1);
    // The emptied cell stays registered, so a drop on it fails.
    EXPECT_FALSE(guide->CheckFillGuide(1, 4));
    // Only the second check is told, because the first one's callback went with its removal.
    EXPECT_EQ(sent, std::vector<std::string>({"second:" + kFail}));
}

// Checks are kept per action and called in the order of registration. The "again" callback belongs
// to an action that already has one, so it is never heard.
TEST_F(GuideManagerTest, RotationChecksHearEveryRotationTapAndTheAnswerIsAlwaysYes) {
    EXPECT_TRUE(guide->RotateGuide());
    auto first = NewAction();
    auto second = NewAction();
    std::vector<std::string> heard;
    guide->RegisterCheckRotate(first.get(), [&] { heard.push_back("first"); });
    guide->RegisterCheckRotate(first.get(), [&] { heard.push_back("again"); });
    guide->RegisterCheckRotate(second.get(), [&] { heard.push_back("second"); });
    EXPECT_EQ(guide->CheckRotateNum(), 2);
    EXPECT_TRUE(guide->RotateGuide());
    EXPECT_EQ(heard, std::vector<std::string>({"first", "second"}));
    guide->RemoveCheckRotate(first.get());
    guide->RemoveCheckRotate(first.get());
    EXPECT_EQ(guide->CheckRotateNum(), 1);
}

TEST_F(GuideManagerTest, TheIdleHintTimerWaitsForEveryScriptedTutorialAndAQueuedRotateTutorial) {
    EXPECT_TRUE(guide->CanHintTimer());
    GuideManagerTestAccess::SetRotateGuideQueued(*guide, true);
    EXPECT_FALSE(guide->CanHintTimer());
    GuideManagerTestAccess::SetRotateGuideQueued(*guide, false);
    // The id alone marks the tutorial as running; no group is added here.
    guide->MergeGuideId = 3;
    EXPECT_FALSE(guide->CanHintTimer());
    EXPECT_TRUE(guide->MergeGuiding());
}

TEST_F(GuideManagerTest, SkippingTheDragTutorialRecordsItCompletedAtTheNextFrame) {
    // The returned group id is what ties this group to the drag tutorial, so its end can be
    // recorded as that tutorial's end.
    guide->DragGuideId = guide->AddGuideGroup(Group({Step({Act(TestActionConfig::OnDemand, "a")}, true, true)}, true));
    guide->IsGuideEliminate = true;
    guide->SkipAllGuide();
    EXPECT_TRUE(Store::StoreRoot::Inst->Guide->SkipGuide);
    EXPECT_TRUE(Logged("a.Release@0"));  // the lesson's effects go at once
    // Breaking the group releases its actions at once, but the record is written only when the
    // group is collected in the next frame.
    EXPECT_FALSE(Store::StoreRoot::Inst->Guide->HasDragGuided);
    Frames(1);
    EXPECT_TRUE(Store::StoreRoot::Inst->Guide->HasDragGuided);
    EXPECT_EQ(guide->DragGuideId, -1);
    EXPECT_FALSE(guide->IsGuideEliminate);
    EXPECT_EQ(Drag(), 0);
    EXPECT_EQ(Rotate(), 0);
    EXPECT_EQ(Hint(), 0);
}

// Each group has one action that finishes in its start, so a single frame ends and collects it.
// The matching id then goes back to -1.
TEST_F(GuideManagerTest, EndedRotateAndMergeTutorialsAreRecorded) {
    guide->RotateGuideId = guide->AddGuideGroup(Group({Step({Act(0)})}));
    Frames(1);
    EXPECT_TRUE(Store::StoreRoot::Inst->Guide->HasRotateGuided);
    EXPECT_EQ(guide->RotateGuideId, -1);
    guide->MergeGuideId = guide->AddGuideGroup(Group({Step({Act(0)})}));
    Frames(1);
    EXPECT_TRUE(Store::StoreRoot::Inst->Guide->HasMergeGuided);
    EXPECT_FALSE(guide->MergeGuiding());
}

// Playback breaks twice (skip-all, then reload): the second break must change nothing.
TEST_F(GuideManagerTest, AGroupBrokenTwiceBeforeItIsCollectedLowersItsCountersOnce) {
    // The step raises the drag counter to 1 and the first break takes it back to 0. Lowering it
    // again would give -1.
    guide->AddGuideGroup(Group({Step({Act(TestActionConfig::OnDemand, "a")}, true)}));
    guide->OnBreak();
    guide->OnBreak();
    EXPECT_EQ(Drag(), 0);
    EXPECT_EQ(Rotate(), 0);
    EXPECT_TRUE(guide->CheckDragGuide());
    Frames(1);
    EXPECT_EQ(Drag(), 0);
    EXPECT_TRUE(guide->CheckDragGuide());
}

// The broken group still holds its hint forbid when Reload begins. Emptying the schedule without
// releasing it would leave that counter at 1 for good and the drag tutorial unrecorded.
TEST_F(GuideManagerTest, ReloadReleasesTheBrokenGroupsBeforeEmptyingTheSchedule) {
    auto action = NewAction();
    guide->DragGuideId = guide->AddGuideGroup(Group({Step({Act(TestActionConfig::OnDemand, "a")}, true)}, true));
    guide->IsGuideEliminate = true;
    guide->RegisterCheckDragFill({1, 4}, action.get(), Recorder("drag"), WaitBlockType::Middle);
    // Reload has to drop the queue without running it, so this guide reports a failure if it is
    // ever called.
    guide->EnqueueGuide([] { ADD_FAILURE() << "a dropped guide ran"; });
    GuideManagerTestAccess::SetDragGuideQueued(*guide, true);
    GuideManagerTestAccess::SetRedTaskGuideQueued(*guide, true);

    guide->SkipAllGuide();
    guide->Reload();

    EXPECT_EQ(guide->RunningGroupCount(), 0);
    EXPECT_EQ(Hint(), 0);
    EXPECT_TRUE(guide->CanHint());
    EXPECT_EQ(Drag(), 0);
    EXPECT_EQ(guide->DragGuideId, -1);
    EXPECT_FALSE(guide->IsGuideEliminate);
    EXPECT_TRUE(Store::StoreRoot::Inst->Guide->HasDragGuided);
    EXPECT_EQ(guide->QueuedGuideCount(), 0);
    EXPECT_FALSE(GuideManagerTestAccess::DragGuideQueued(*guide));
    EXPECT_TRUE(GuideManagerTestAccess::RedTaskGuideQueued(*guide));  // task flags keep their values
    // The emptied registries answer as if nothing were registered.
    EXPECT_TRUE(guide->CheckFillGuide(2, 2));
    EXPECT_TRUE(sent.empty());
    // Further frames must not collect the group a second time and push the counter below 0.
    Frames(2);
    EXPECT_EQ(Hint(), 0);
}

TEST_F(GuideManagerTest, TheHooksDoNothingWhileGuidesAreForbidden) {
    int runs = 0;
    // Six guides for the six calls made after the ban is lifted, each of which starts one.
    for (int i = 0; i < 6; ++i) guide->EnqueueGuide([&] { ++runs; });
    guide->ForbidGuide(true);
    EXPECT_FALSE(guide->CanGuide());
    guide->GuideForRound();
    guide->GuideForLevel();
    guide->GuideForAddScore();
    guide->GuideForCrossDay();
    guide->CheckStartGameAfterInit();
    EXPECT_EQ(runs, 0);
    guide->ForbidGuide(false);
    guide->GuideForRound();
    guide->GuideForLevel();
    guide->GuideForAddScore();
    guide->GuideForCrossDay();
    guide->CrossDay(2);
    guide->CheckStartGameAfterInit();
    EXPECT_EQ(runs, 6);
    // The drag tutorial's start is not gated: once it is done, a game start builds a normal board.
    Data::Guide::GuideDataManager::Instance->FinishDragGuide();
    EXPECT_FALSE(guide->CheckStartGameBeforeInit());
}

TEST_F(GuideManagerTest, TheSkipKeyAnswersOnlyBehindTheDeveloperSwitch) {
    // The switch is static and outlives the fixture, so its value is put back before the final
    // checks.
    const bool previous = Logic::Guide::GuideManager::DeveloperKeys;
    guide->AddGuideGroup(Group({Step({Act(TestActionConfig::OnDemand, "a")})}));
    Logic::Guide::GuideManager::DeveloperKeys = false;
    Engine::Input::InjectKeyDown(Engine::KeyCode::K);
    Frames(1);
    EXPECT_FALSE(Store::StoreRoot::Inst->Guide->SkipGuide);
    EXPECT_EQ(guide->RunningGroupCount(), 1);
    Logic::Guide::GuideManager::DeveloperKeys = true;
    Engine::Input::InjectKeyDown(Engine::KeyCode::K);
    // Two frames leave room for the key to be read and for the broken group to be collected.
    Frames(2);
    Logic::Guide::GuideManager::DeveloperKeys = previous;
    EXPECT_TRUE(Store::StoreRoot::Inst->Guide->SkipGuide);
    EXPECT_EQ(guide->RunningGroupCount(), 0);
}

}  // namespace
