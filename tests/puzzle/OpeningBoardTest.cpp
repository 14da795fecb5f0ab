/*
 * Checks how FillGridCmd builds an opening board, how the turn engine then settles it like a
 * normal turn, and how a lost or running game is revived or replayed. The fixtures write small
 * config tables of their own and start the command through OpenGame, NewGame or Forced. The model
 * gets its board before the first frame, while the views and IsDone follow over later frames. The
 * tests therefore read the model first, then step the world under a frame limit and look at views,
 * messages and state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "control/controller/LogicManager.h"
#include "control/data/AnalyzeDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "framework/message/Messager.h"
#include "framework/store/GameData.h"
#include "framework/store/StoreRoot.h"
#include "presentation/board/BlockView.h"
#include "engine/scene/GameObject.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/engine/ClearGridCmd.h"
#include "puzzle/engine/EliminateColorCmd.h"
#include "puzzle/engine/FillGridCmd.h"
#include "puzzle/engine/ReviveCmd.h"
#include "puzzle/model/GroupIdCounter.h"
#include "puzzle/model/PlayDataFactory.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/DrawRecorder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

using namespace Data::Play;
using Logic::Play::FillGridCmd;
using Logic::Play::RoundState;

// Opening boards from a small table of our own: group 90 puts single blocks at the given cells (ids 9000 on),
// panel blocks have Pos (-1, -1).
class OpeningBoardTest : public TurnFixture {
protected:
    // The controller answers a replay request with a new game at once; tests of the turn engine's own handover
    // take it out of the way.
    static void DetachControllerReplay() {
        Message::Messager::Remove<Message::MessageCmd::OnPlayReplay>(Logic::LogicManager::Instance,
                                                                     &Logic::LogicManager::OnPlayReplay);
    }
    // Colour 1 comes out red, 2 blue and 3 green, as the panel test checks. The x and y values go
    // into the row's Pos pair, as Id and Count.
    struct BlockRow {
        int32_t id;
        int32_t x;
        int32_t y;
        int32_t colour;
    };
    // Configure turns these into config rows, so a derived fixture fills them in its constructor;
    // a change made after the rows are written does not reach them.
    std::vector<BlockRow> blocks;
    std::vector<int32_t> groupIds;  // empty: every block of `blocks`

    void Configure(ConfigBuilder& config) override {
        // An explicit groupIds list is used as it stands, so it may repeat an id or name one that
        // has no row. When it is empty the group gets the ids of the blocks in their own order.
        std::vector<int32_t> ids = groupIds;
        for (const BlockRow& b : blocks) {
            config.SetRow("guideblock", {{"ID", b.id},
                                         {"Shape", 1},
                                         {"Pos", {{"Id", b.x}, {"Count", b.y}}},
                                         {"Color", {b.colour}},
                                         {"Rotate", 0}});
            if (groupIds.empty()) ids.push_back(b.id);
        }
        config.SetRow("guideblockgroup", {{"ID", 90}, {"BlockIds", ids}});
        // Row 9 leads to group 90. Row 8 offers no group at all, and row 7 names group 77, which
        // gets no row here, so these two serve as failing cases.
        config.SetRow("initgrid", {{"ID", 9}, {"Groups", {90}}});
        config.SetRow("initgrid", {{"ID", 8}, {"Groups", nlohmann::json::array()}});
        config.SetRow("initgrid", {{"ID", 7}, {"Groups", {77}}});
    }

    // Runs a forced-group opening board by hand, as the tutorial does.
    std::shared_ptr<FillGridCmd> Forced(int32_t group) {
        // The board is built by the time this returns, so callers can check the model without a
        // step. The returned pointer keeps the command alive for IsDone and IsStopped even after
        // the engine has dropped it.
        W().EmptyGame(31);
        auto cmd = std::make_shared<FillGridCmd>();
        cmd->Init(0, group, true, true, true);
        W().Play().AddCmd(cmd);
        W().Play().SwitchState(RoundState::Idle);
        return cmd;
    }
    size_t ElementsOnBoard() const {
        return world->Grid().GetElements([](ElementData*) { return true; }).size();
    }
    int32_t DealtSlots() const {
        const BlockPanelData& p = world->Panel();
        return (p.MiddleData ? 1 : 0) + (p.LeftData ? 1 : 0) + (p.RightData ? 1 : 0);
    }
};

// GridView() dereferences PlayViewManager::Instance without a check, so these helpers need a world
// with a play view. Setting withView in the constructor puts it in place before gtest calls SetUp.
class OpeningBoardViewTest : public OpeningBoardTest {
protected:
    OpeningBoardViewTest() { withView = true; }
    Board::GridView& GridView() const { return *Board::PlayViewManager::Instance->GridView; }
    size_t ElementViews() const { return GridView().ElementViewCount(); }
};

TEST_F(OpeningBoardTest, NewGameDrawsTheGroupOnceBeforeAnyBlockAndAForcedGroupDrawsNothing) {
    {
        DrawRecorder draws;
        W().OpenGame(21, 0);
        ASSERT_FALSE(draws.draws.empty());
        // The result is copied from the draw itself, so this fixes the tag, the 0 and the 4 but
        // leaves open which group comes out.
        EXPECT_EQ(draws.draws[0], (DrawRecorder::Draw{"FillGrid", 0, 4, draws.draws[0].result}));
        const auto tags = draws.Tags();
        EXPECT_EQ(std::count(tags.begin(), tags.end(), "FillGrid"), 1);
        ASSERT_EQ(W().Play().QueuedCmds().size(), 1u);
        ASSERT_NE(dynamic_cast<const FillGridCmd*>(W().Play().QueuedCmds().front().get()), nullptr);
        EXPECT_EQ(W().Play().CurState(), RoundState::Idle);
        EXPECT_GT(ElementsOnBoard(), 0u) << "the model holds the board at once";
        EXPECT_EQ(DealtSlots(), 3) << "the panel is dealt with the board";
    }
    W().EmptyGame(21);
    // The first recorder ended with its block and this one starts after EmptyGame, so only draws
    // made for the forced group are counted.
    DrawRecorder draws;
    Forced(2);
    const auto tags = draws.Tags();
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "FillGrid"), 0);
    EXPECT_EQ(Data::Analyze::AnalyzeDataManager::Instance->Data().GameFillGroupId, 2);
}

TEST_F(OpeningBoardTest, TheOpeningTurnSettlesLikeAnyTurnAndRaisesNoRow) {
    W().OpenGame(22, 0);
    // Read before the turn runs, because a placement round would be seen as a change of this
    // value.
    const int32_t floor = Store::StoreRoot::Inst->Game->Floor;
    W().Step(1);
    EXPECT_TRUE(W().Play().HasCmds()) << "without a play view the command is done one frame after Init";
    const int64_t frames = W().RunTurn();
    EXPECT_LT(frames, 600);
    EXPECT_FALSE(W().Play().IsRunning);
    EXPECT_EQ(W().MessageNames(), (std::vector<std::string>{"OnPlayRoundEnd"}));
    EXPECT_EQ(Store::StoreRoot::Inst->Game->Floor, floor) << "the opening is not a placement round";
    EXPECT_FALSE(W().Play().IsGameEnd);
    EXPECT_EQ(DealtSlots(), 3);
}

TEST_F(OpeningBoardTest, AMissingRowAnEmptyRowAndAMissingGroupFinishAtOnceWithoutABoard) {
    // Row 99 is not written by Configure, row 8 has an empty group list and row 7 names a missing
    // group. Only row 7 gets as far as choosing, and a choice from a single group still takes one
    // draw, so it records 1 where the others record 0.
    for (int32_t row : {99, 8, 7}) {
        SCOPED_TRACE(row);
        LogCapture log;
        W().EmptyGame(23);
        DrawRecorder draws;
        W().Play().NewGame(Data::Level::LevelDataManager::Instance->Config, true, row);
        EXPECT_TRUE(log.Contains("初始牌面失败"));
        // The failed command is still queued, but already done; that lets RunTurn carry the
        // machine on instead of waiting for a board.
        ASSERT_EQ(W().Play().QueuedCmds().size(), 1u);
        EXPECT_TRUE(W().Play().QueuedCmds().front()->IsDone);
        const auto tags = draws.Tags();
        EXPECT_EQ(std::count(tags.begin(), tags.end(), "FillGrid"), row == 7 ? 1 : 0) << "no draw without a choice";
        EXPECT_EQ(ElementsOnBoard(), 0u);
        W().RunTurn();
        EXPECT_FALSE(W().Play().IsRunning) << "the machine moves on";
    }
}

class OpeningBoardPanelTest : public OpeningBoardTest {
protected:
    OpeningBoardPanelTest() {
        // One negative coordinate is enough to send a block to the panel. 9001 stays on the board
        // at (0, 0); 9002 goes to the middle in blue, 9003 to the right in green and 9004 to the
        // left in red, which leaves 9005 for the queue.
        blocks = {{9001, 0, 0, 1}, {9002, -1, 0, 2}, {9003, 0, -1, 3}, {9004, -1, -1, 1}, {9005, -1, -1, 2}};
    }
};

TEST_F(OpeningBoardPanelTest, PanelBlocksGoToThePanelMiddleRightLeftThenToTheQueue) {
    Forced(90);
    EXPECT_EQ(W().Board().back(), "R . . . . . . .") << "only the board block is placed";
    ASSERT_TRUE(W().Panel().MiddleData && W().Panel().RightData && W().Panel().LeftData);
    EXPECT_EQ(W().Panel().MiddleData->Elements[0]->Color, ItemColor::Blue);
    EXPECT_EQ(W().Panel().RightData->Elements[0]->Color, ItemColor::Green);
    EXPECT_EQ(W().Panel().LeftData->Elements[0]->Color, ItemColor::Red);
    // The fifth block waits in the queue for the next deal.
    W().Panel().Reload();
    BlockPtr next = W().Model().Generator().GenerateForQueue(1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Elements[0]->Color, ItemColor::Blue);
}

class OpeningBoardMissingBlockTest : public OpeningBoardViewTest {
protected:
    OpeningBoardMissingBlockTest() {
        blocks = {{9001, 0, 0, 1}, {9002, 3, 0, 2}};
        // 9999 has no row. The build places 9001 at x 0 and 9002 at x 3, then stops there, so the
        // second 9001 is not reached and two elements remain.
        groupIds = {9001, 9002, 9999, 9001};
    }
};

TEST_F(OpeningBoardMissingBlockTest, AMissingBlockIdStopsTheBuildButTheBuiltBlocksRiseAndThePanelIsDealt) {
    LogCapture log;
    auto cmd = Forced(90);
    EXPECT_TRUE(log.Contains("Error GuideBlockId : 9999"));
    EXPECT_EQ(W().Board().back(), "R . . B . . . .") << "the build stopped at the missing id";
    EXPECT_EQ(DealtSlots(), 3);
    // The limit of 400 frames turns a command that does not finish into a failed check below
    // instead of an endless loop.
    for (int i = 0; i < 400 && !cmd->IsDone; ++i) W().Step();
    EXPECT_TRUE(cmd->IsDone);
    EXPECT_EQ(ElementViews(), 2u) << "model and views agree";
}

class OpeningBoardMaskTest : public OpeningBoardViewTest {
protected:
    OpeningBoardMaskTest() {
        int32_t id = 9001;
        // The cells lie in and around the mask used below: (1, 2) and (4, 6) are its corners, (2,
        // 4) is inside, and (5, 3), (2, 7) and (4, 1) each miss it by one cell. The colour formula
        // stays within 1 to 3; (4, 6) gives 1 + 10 % 3 = 2.
        for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {4, 6}, {5, 3}, {2, 7}, {4, 1}, {2, 4}})
            blocks.push_back({id++, x, y, 1 + (x + y) % 3});
    }
};

TEST_F(OpeningBoardMaskTest, AMaskShowsOnlyTheElementsInsideItsInclusiveRectangle) {
    W().EmptyGame(32);
    auto cmd = std::make_shared<FillGridCmd>();
    cmd->Init(0, 90, true, false, true);
    // The last two numbers are extents added to the start, not an end cell: x runs from 1 to 1 + 3
    // = 4 and y from 2 to 2 + 4 = 6, both ends included. That is why (4, 6) is shown and (5, 3) is
    // not.
    cmd->SetMask(1, 2, 3, 4);
    W().Play().AddCmd(cmd);
    EXPECT_EQ(ElementViews(), 0u) << "with the spike bar the elements come after it has risen";
    for (int i = 0; i < 400 && !cmd->IsDone; ++i) W().Step();
    ASSERT_TRUE(cmd->IsDone);
    std::vector<std::string> shown;
    for (ElementData* e : W().Grid().GetElements([](ElementData*) { return true; })) {
        Board::ElementView* view = GridView().GetElement(e);
        ASSERT_NE(view, nullptr);
        // A masked element still has its view, which is only inactive, so counting views would not
        // show the mask.
        if (view->gameObject()->activeSelf()) shown.push_back(std::to_string(e->PosX) + "," + std::to_string(e->PosY));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1,2", "2,4", "4,6"}));
    EXPECT_NEAR(GridView().GetSpike()->transform()->localPosition().y, 0.0f, 1e-4) << "the bar stands up";
    auto* views = Board::PlayViewManager::Instance;
    ASSERT_TRUE(views->GetUseBlock() && views->GetPreBlock() && views->GetNextBlock());
    EXPECT_TRUE(views->GetUseBlock()->gameObject()->activeSelf());
    EXPECT_FALSE(views->GetPreBlock()->gameObject()->activeSelf());
    EXPECT_TRUE(views->GetNextBlock()->gameObject()->activeSelf());
}

TEST_F(OpeningBoardMaskTest, AReloadDuringTheRiseLeavesNoViewBehind) {
    // In the spike bar's rise, and in the frame the elements have started to rise.
    for (bool afterViews : {false, true}) {
        SCOPED_TRACE(afterViews);
        auto cmd = Forced(90);
        W().Step(30);
        EXPECT_EQ(ElementViews(), 0u);
        // Only the second pass steps on, until the first views appear. They all come in the same
        // frame, and each block is a single cell, so the count then equals blocks.size().
        for (int i = 0; afterViews && i < 200 && ElementViews() == 0; ++i) W().Step();
        EXPECT_EQ(ElementViews(), afterViews ? blocks.size() : 0u);
        EXPECT_TRUE(cmd->IsRising());
        W().Play().Reload();
        EXPECT_TRUE(cmd->IsStopped());
        // These frames give a leftover routine time to add views or set IsDone, which the checks
        // below would catch.
        W().Step(200);
        EXPECT_EQ(ElementViews(), 0u);
        EXPECT_EQ(ElementsOnBoard(), 0u);
        EXPECT_FALSE(cmd->IsDone) << "the dropped command's routine never comes back";
    }
}

// A game lost with a full board, right after its panel was dealt (the test of the game controller's flow).
class ReviveTest : public OpeningBoardTest {
protected:
    // Leaves the game ended, the board empty and the message list cleared. The ASSERT lines return
    // from this helper only, so a failure here does not by itself stop the calling test.
    void LoseGame() {
        W().EmptyGame(12);
        const char* colours = "RBGY";
        std::vector<std::string> rows = {". . . . . . . ."};
        // Nine full rows under one blank row, top first. The colour index (x + 2 * y) % 4 moves by
        // 1 to the side and by 2 upwards, so no two touching cells match: row 0 starts R B G Y and
        // row 1 starts G Y R B.
        for (int32_t y = 8; y >= 0; --y) {
            std::string row;
            for (int32_t x = 0; x < 8; ++x) row += std::string(row.empty() ? "" : " ") + colours[(x + 2 * y) % 4];
            rows.push_back(row);
        }
        AsciiBoard::Fill(W().Grid(), rows);
        auto one = [](ItemColor c, std::vector<CellPos> cells) {
            std::vector<ElementPtr> elems;
            for (const CellPos& p : cells) elems.push_back(PlayDataFactory::CreateElement(ElementType::Color, p.X, p.Y, 0, c));
            return PlayDataFactory::CreateBlock(elems, GroupIdCounter::Next(), false, BirthType::Use, 2, GenType::Normal);
        };
        W().Panel().AddBlockData(one(ItemColor::Blue, {{0, 0}}), WaitBlockType::Middle);
        // Row 9 is the only row with free cells, so these upright pairs have no room as they
        // stand. The blue single goes to (0, 9) above a red cell, (0 + 16) % 4 = 0, and makes no
        // match that could open the board.
        W().Panel().AddBlockData(one(ItemColor::Red, {{0, 0}, {0, 1}}), WaitBlockType::Left);
        W().Panel().AddBlockData(one(ItemColor::Green, {{0, 0}, {0, 1}}), WaitBlockType::Right);
        ASSERT_TRUE(W().Place(WaitBlockType::Middle, 0, 9));
        Data::Analyze::AnalyzeDataManager::Instance->Data().FillBlocks = -1;
        // The deal flag as a deal right before the loss left it.
        W().Play().SetGenerateOn(false);
        W().RunTurn();
        ASSERT_TRUE(W().Play().IsGameEnd);
        ASSERT_EQ(ElementsOnBoard(), 0u);
        // Set by hand so that the revive test can see the flag being taken back.
        Data::Game::GameDataManager::Instance->SetGameFail(true);
        W().ClearMessages();
    }
};

TEST_F(ReviveTest, ReviveOnTheClearedBoardPassesEveryRowQueuesOneEmptyEliminationAndDealsAgain) {
    LoseGame();
    W().Revive();
    ASSERT_EQ(W().Play().QueuedCmds().size(), 1u);
    auto revive = std::dynamic_pointer_cast<Logic::Play::ReviveCmd>(W().Play().QueuedCmds().front());
    ASSERT_TRUE(revive);
    EXPECT_TRUE(revive->List().empty());
    bool sawElimination = false;
    for (int i = 0; i < 300 && !revive->IsDone; ++i) {
        W().Step();
        // The elimination moves between the two lists while the revive runs, so both are searched
        // after every step; a single look at the end could miss it.
        for (const auto* list : {&W().Play().QueuedCmds(), &W().Play().RunningCmds()})
            for (const auto& cmd : *list)
                if (std::dynamic_pointer_cast<Logic::Play::EliminateColorCmd>(cmd)) sawElimination = true;
    }
    ASSERT_TRUE(revive->IsDone);
    EXPECT_EQ(revive->BeginIndex(), -1) << "every row passed";
    EXPECT_TRUE(sawElimination) << "one (empty) elimination queued";
    EXPECT_FALSE(W().Play().IsGameEnd);
    EXPECT_FALSE(Store::StoreRoot::Inst->Game->GameFail);
    EXPECT_TRUE(Logic::LogicManager::Instance->IsTimerRunning());
    W().RunTurn();
    EXPECT_EQ(W().MessageNames(), (std::vector<std::string>{"OnPlayRoundEnd"})) << "the game goes on";
    EXPECT_EQ(DealtSlots(), 3) << "the revived game gets its blocks";
    EXPECT_TRUE(W().PlaceAnywhere(WaitBlockType::Middle));
    W().RunTurn();
    EXPECT_FALSE(W().Play().IsGameEnd);
}

TEST_F(ReviveTest, ReplayWithTheSpikeDownRestartsInItsFirstUpdate) {
    LoseGame();
    ASSERT_FALSE(W().Play().IsSpikeOpen);
    // The turn engine alone: the controller would start the new game as soon as it is asked for.
    DetachControllerReplay();
    W().Play().SwitchState(RoundState::Replay);
    // With the bar already down no clear command is queued, unlike in a replay from a running
    // game. Nothing has to be waited for, and the request goes out one step later, at frame + 1.
    EXPECT_FALSE(W().Play().HasCmds());
    EXPECT_TRUE(W().Play().IsSpikeOpen);
    const int64_t frame = W().Frame();
    W().Step();
    EXPECT_EQ(W().Messages(), (std::vector<TurnWorld::Message>{{frame + 1, "OnPlayReplay(-1)"}}));
    EXPECT_FALSE(W().Play().IsRunning) << "reloaded";
}

TEST_F(OpeningBoardTest, ReplayMidGameClearsFirstThenReloadsThenAsksForANewGame) {
    W().OpenGame(25, 0);
    W().RunTurn();
    ASSERT_GT(ElementsOnBoard(), 0u);
    W().ClearMessages();
    // The turn engine alone: the controller would start the new game as soon as it is asked for.
    DetachControllerReplay();
    W().Play().SwitchState(RoundState::Replay);
    ASSERT_EQ(W().Play().QueuedCmds().size(), 1u);
    // The model is emptied when the state is switched, but the command takes frames to finish.
    // Holding the pointer lets the loop below watch IsDone after the command has left the queue.
    auto clear = std::dynamic_pointer_cast<Logic::Play::ClearGridCmd>(W().Play().QueuedCmds().front());
    ASSERT_TRUE(clear);
    EXPECT_EQ(ElementsOnBoard(), 0u) << "the board is cleared in the model at once";
    EXPECT_EQ(DealtSlots(), 0);
    EXPECT_TRUE(W().Play().IsGameEnd);
    int frames = 0;
    while (!clear->IsDone && frames < 1000) {
        EXPECT_TRUE(W().Messages().empty()) << "nothing before the clear is done";
        W().Step();
        ++frames;
    }
    // The loop ends as soon as the clear is done, so one more step is given for the replay request
    // to arrive and the engine to reload.
    W().Step();
    EXPECT_EQ(W().MessageNames(), (std::vector<std::string>{"OnPlayReplay(-1)"}));
    EXPECT_FALSE(W().Play().IsRunning);
    EXPECT_FALSE(W().Play().HasCmds());
    EXPECT_EQ(W().Combos(), 0);
}

}  // namespace
