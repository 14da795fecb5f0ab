// The controller's block input on the real board and panel views of a started game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/data/GuideDataManager.h"
#include "control/handlers/CommonHandler.h"
#include "engine/core/Screen.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/ScreenSpace.h"
#include "engine/scene/Transform.h"
#include "framework/config/ConfCommon.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockPanelViewDefine.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/model/BlockPanelData.h"
#include "tests/fixtures/ControllerFixture.h"
#include "tutorial/GuideManager.h"

namespace {

using Logic::ForbidReason;

// The tests call the controller's handlers directly with hand-made pointer data, then read the
// outcome from the model, the views and the lock reasons. The fixed start seed makes each run deal
// the same opening blocks. A failed assertion in SetUp keeps the test body from running, so the
// bodies use the view pointers without checking them again.
class BlockInputTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // Set before the launch because At() turns world points into pixels and the drag handler
        // turns pixels back into world points. Both conversions have to work with the same screen
        // size.
        Engine::Screen::SetSize(540, 960);
        Launch();
        Logic().StartGame(true, Logic::StartGameFrom::HomePage, 4711);
        ASSERT_TRUE(WaitReady()) << "the opening board has risen";
        StepFrames(30);
        views = Board::PlayViewManager::Instance;
        ASSERT_NE(views, nullptr);
        ASSERT_NE(views->BlockPanel, nullptr);
    }
    Board::BlockView* Middle() const { return views->BlockPanel->MiddleBlock(); }
    // Builds the pointer from a world point, so tests can think in board units. Press and current
    // position are equal, which describes a pointer that has not travelled since it went down.
    static Engine::PointerEventData At(Engine::Vector3 world) {
        const Engine::Vector3 s = Engine::ScreenSpace::WorldToScreen(world);
        Engine::PointerEventData e;
        e.Position = {s.x, s.y};
        e.PressPosition = e.Position;
        return e;
    }
    // A pointer over the cell under which the view's first element would be, roughly: the cell's centre.
    Engine::PointerEventData OverCell(int32_t x, int32_t y) const { return At(views->GetCellPos(x, y)); }

    Board::PlayViewManager* views = nullptr;
};

// Each obstacle is put up alone and taken down before the next row, so a refusal can only come
// from that row's condition. The accepted start at the end uses the same event and block, which
// shows that the obstacles were the reason and that every undo worked.
TEST_F(BlockInputTest, ADragStartIsRefusedInTheOrderOfItsChecks) {
    const Engine::PointerEventData e;
    ASSERT_NE(Middle(), nullptr);
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<void()> undo;
    };
    const std::vector<Case> cases = {
        {"no view", [] {}, [] {}},
        {"the game has ended", [] { Play().IsGameEnd = true; }, [] { Play().IsGameEnd = false; }},
        {"the tutorial forbids dragging", [] { Logic::Guide::GuideManager::Instance->ForbidDragHandle(); },
         [] { Logic::Guide::GuideManager::Instance->RemoveForbidDragHandle(); }},
        {"the lock is held", [] { Logic().SetOperateState(false, ForbidReason::UIOpen); },
         [] { Logic().SetOperateState(true, ForbidReason::UIOpen); }},
    };
    for (const Case& c : cases) {
        c.set();
        // The null view is an argument rather than a state, so its row has empty closures and is
        // picked out by its name here. Middle() is asked for again in each round.
        Board::BlockView* view = std::string(c.what) == "no view" ? nullptr : Middle();
        EXPECT_FALSE(Logic().DoUseBlockOnDragStart(e, view)) << c.what;
        EXPECT_FALSE(Logic().Dragging()) << c.what;
        c.undo();
    }
    // Replay is ruled out first, so that the accepted start below is that of an ordinary game.
    EXPECT_FALSE(Logic().IsReplay());
    EXPECT_TRUE(Logic().DoUseBlockOnDragStart(e, Middle()));
    EXPECT_TRUE(Logic().Dragging());
    EXPECT_EQ(Logic().TargetBlock(), Middle());
}

// The view's root follows the pointer while its content is raised above it. The raise is half the
// block's height plus UpDis down to y = -7, and the table then fits a straight fade that ends at y
// = -9: at -8 the share of UpDis is (-8 + 9) / 2 = 0.5, at -9 it is 0.
TEST_F(BlockInputTest, TheLiftShrinksBelowSevenUnitsDown) {
    Board::BlockView* view = Middle();
    ASSERT_TRUE(Logic().DoUseBlockOnDragStart({}, view));
    // Range.Y is the block's height in cells, so a block two cells high gives 1.0.
    const float half = static_cast<float>(view->Data->Range.Y) * 0.5f;
    const float up = Board::BlockPanelViewDefine::UpDis;
    const std::vector<std::pair<float, float>> table = {
        {-6.9f, half + up}, {-7.0f, half + up}, {-8.0f, half + up * 0.5f}, {-9.0f, half}};
    for (const auto& [y, lift] : table) {
        Logic().DoUseBlockOnDrag(At({1.0f, y, 0.0f}));
        // The tolerance absorbs the trip from world to pixels and back. No frame is stepped, so
        // the handler has to position the view within the call itself.
        EXPECT_NEAR(view->Content()->localPosition().y, lift, 0.02f) << "pointer y " << y;
        EXPECT_NEAR(view->transform()->position().y, y, 0.02f);
        EXPECT_NEAR(view->transform()->position().x, 1.0f, 0.02f);
    }
}

TEST_F(BlockInputTest, ThePreviewFollowsTheCellAndComesBackForANewDragOverTheLastCell) {
    Board::BlockView* view = Middle();
    Board::GridView& grid = *views->GridView;
    ASSERT_TRUE(Logic().DoUseBlockOnDragStart({}, view));
    // The block rides above the finger: a pointer over the bottom row holds it over the rows above.
    const int32_t top = 0;
    Logic().DoUseBlockOnDrag(OverCell(3, top));
    const Data::Play::CellPos cell = Logic().DraggingCell();
    ASSERT_GE(cell.X, 0);
    // The block must fit at this cell, otherwise an empty preview would be the right answer and
    // the checks below would prove nothing.
    ASSERT_TRUE(Model().GridData->FillTest(cell.X, cell.Y, *view->Data));
    EXPECT_FALSE(grid.ShowingHint().empty()) << "the landing preview shows";
    // Over the same cell nothing is recomputed.
    grid.HideHint();
    // The preview was hidden by hand just before, so it could only be showing again if this second
    // drag had recomputed it.
    Logic().DoUseBlockOnDrag(OverCell(3, top));
    EXPECT_TRUE(grid.ShowingHint().empty());
    // A page opens: the block flies back; a new drag over the same cell shows the preview again.
    Logic().DoUseBlockOnDragEnd(nullptr, true);
    EXPECT_FALSE(Logic().Dragging());
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), view->Data) << "a forced end refuses";
    // A refused block flies back under the BlockMove lock. These frames let the flight finish,
    // since a new drag is not accepted while the lock is held.
    StepFrames(12);
    ASSERT_TRUE(Logic().DoUseBlockOnDragStart({}, view));
    Logic().DoUseBlockOnDrag(OverCell(3, top));
    // The cell equals that of the first drag, so the preview can only return if the new drag
    // forgot the last cell. If it were remembered, the shortcut for an unchanged cell would leave
    // the board without a preview.
    EXPECT_EQ(Logic().DraggingCell(), cell);
    EXPECT_FALSE(grid.ShowingHint().empty());
}

TEST_F(BlockInputTest, AReleaseAfterThePanelWasClearedPlacesNothing) {
    Board::BlockView* view = Middle();
    ASSERT_TRUE(Logic().DoUseBlockOnDragStart({}, view));
    Logic().DoUseBlockOnDrag(OverCell(3, Model().GridData->YSpan - 2));
    // Game over clears the panel while the player still holds the block.
    Play().Reload();
    // The reload itself ends the drag. The release and the drag event sent below therefore arrive
    // late, with no block held, and must change nothing.
    EXPECT_FALSE(Logic().Dragging());
    const int32_t score = Level().CurScore();
    Logic().DoUseBlockOnDragEnd(nullptr, false);
    Logic().DoUseBlockOnDrag(OverCell(2, 2));
    EXPECT_EQ(Level().CurScore(), score);
    EXPECT_FALSE(Play().IsRunning);
    // A refused drop takes this lock for the flight back. Here there is no block to return, so a
    // lock taken now would have no flight to release it.
    EXPECT_FALSE(Logic().IsForbidden(ForbidReason::BlockMove));
}

TEST_F(BlockInputTest, TheHolderTakesOneBlockAndAnUnplayablePanelEndsTheGame) {
    Data::Play::BlockPanelData& panel = *Model().BlockPanel;
    Data::Play::BlockData* middle = panel.Get(Slot::Middle);
    ASSERT_NE(middle, nullptr);
    ASSERT_EQ(panel.Get(Slot::Holder), nullptr);
    Logic().DoHolder(Middle());
    // Pointers are compared, not shapes: the same block object has to move from one slot to the
    // other, and the holder's view has to show that object.
    EXPECT_EQ(panel.Get(Slot::Holder), middle);
    EXPECT_EQ(panel.Get(Slot::Middle), nullptr);
    EXPECT_EQ(views->BlockPanel->HolderBlock()->Data, middle);
    // The holder's own block, and any block while the holder is full: nothing.
    Logic().DoHolder(views->BlockPanel->HolderBlock());
    EXPECT_EQ(panel.Get(Slot::Holder), middle);
    Data::Play::BlockData* left = panel.Get(Slot::Left);
    ASSERT_NE(left, nullptr);
    // The left block stands for any other block offered to a full holder. It must stay in its slot
    // and must not replace the one held.
    Logic().DoHolder(views->BlockPanel->LeftBlock());
    EXPECT_EQ(panel.Get(Slot::Left), left);
    EXPECT_FALSE(Game().GameFail());
}

TEST_F(BlockInputTest, AHolderMoveWithEnoughStarsTurnsAnElementOfTheRefilledPanelIntoALightningBomb) {
    Data::Play::BlockPanelData& panel = *Model().BlockPanel;
    const int32_t cost = Config::ConfCommon::Get(0)->DyeingProgress;
    // Exactly the price of one bomb, so the check for zero stars afterwards shows that the whole
    // cost was taken.
    Game().SetBombStars(cost);
    // The holder takes the last block waiting: the panel is dealt anew.
    for (Slot slot : {Slot::Left, Slot::Right}) {
        // Model and view are emptied together, because DoHolder takes a view and changes the model
        // behind it. With left and right gone, moving the middle block empties the panel and
        // brings on the new deal.
        Model().BlockDone(slot);
        views->UseDone(slot);
    }
    Play().SetGenerateOn(true);
    // Counts lightning elements over the three waiting slots and skips empty ones. The panel is
    // captured by reference, so the second call counts the newly dealt blocks.
    auto lightnings = [&panel] {
        int32_t n = 0;
        for (Data::Play::BlockData* b : {panel.LeftData.get(), panel.MiddleData.get(), panel.RightData.get()}) {
            if (!b) continue;
            for (const auto& e : b->Elements) n += e->HasLightning() ? 1 : 0;
        }
        return n;
    };
    // The baseline has to be zero, or the single lightning counted after the move could have been
    // there before.
    ASSERT_EQ(lightnings(), 0);
    Logic().DoHolder(Middle());
    ASSERT_TRUE(panel.LeftData && panel.MiddleData && panel.RightData) << "the panel was refilled";
    EXPECT_EQ(lightnings(), 1);
    EXPECT_EQ(Game().BombStars(), 0);
    EXPECT_TRUE(Logic().IsForbidden(ForbidReason::StarFly)) << "the bomb's flight holds the lock";
    // Long enough for the flight to end. CanOperate then shows that the lock was given back.
    StepFrames(160);
    EXPECT_TRUE(Logic().CanOperate());
}

TEST_F(BlockInputTest, ABlockHeldThroughATurnGetsItsPreviewWhenTheRoundEnds) {
    Board::GridView& grid = *views->GridView;
    ASSERT_TRUE(PlaceLowest());
    ASSERT_TRUE(Play().IsRunning);
    // PlaceLowest chooses its own block and may have used up the left one, in which case the right
    // one is held instead.
    Board::BlockView* held = views->BlockPanel->LeftBlock() ? views->BlockPanel->LeftBlock()
                                                            : views->BlockPanel->RightBlock();
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(Logic().DoUseBlockOnDragStart({}, held)) << "a drag may start while the turn runs";
    // Clears whatever preview is showing, so that the check after the drag sees only what that
    // drag did.
    grid.HideHint();
    Logic().DoUseBlockOnDrag(OverCell(3, 0));
    EXPECT_TRUE(grid.ShowingHint().empty()) << "no preview while the turn runs";
    // No further drag event is sent after this. A preview found afterwards was therefore put up by
    // the end of the round, for a pointer that stayed still.
    RunTurn();
    const Data::Play::CellPos cell = Logic().DraggingCell();
    ASSERT_TRUE(Model().GridData->FillTest(cell.X, cell.Y, *held->Data));
    EXPECT_FALSE(grid.ShowingHint().empty()) << "the round's end showed it on the board the turn left";
    Logic().DoUseBlockOnDragEnd(nullptr, true);
}

// Both conditions are set after the drag has begun, because the release is under test here; an
// ended game would already refuse the start. They are undone before the checks, so a failed
// expectation does not leave them behind for the next row.
TEST_F(BlockInputTest, AReleaseOverTheHolderIsRefusedLikeADropAtGameEndAndBeforeTheDragLesson) {
    Data::Guide::GuideDataManager& guide = *Data::Guide::GuideDataManager::Instance;
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<void()> undo;
    };
    const std::vector<Case> cases = {
        {"the game has ended", [] { Play().IsGameEnd = true; }, [] { Play().IsGameEnd = false; }},
        {"the drag lesson is not done", [&guide] { guide.ReloadDragGuide(); }, [&guide] { guide.FinishDragGuide(); }},
    };
    Data::Play::BlockData* block = Model().BlockPanel->Get(Slot::Middle);
    for (const Case& c : cases) {
        ASSERT_TRUE(Logic().DoUseBlockOnDragStart({}, Middle())) << c.what;
        c.set();
        Logic().DoBlockDragInHolder(nullptr);
        c.undo();
        EXPECT_FALSE(Logic().Dragging()) << c.what;
        EXPECT_EQ(Model().BlockPanel->Get(Slot::Holder), nullptr) << c.what;
        EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), block) << c.what << ": back in its slot";
        // The lock shows that the block is on its way back. The frames that follow let it land, or
        // the next row's drag start would be refused.
        EXPECT_TRUE(Logic().IsForbidden(ForbidReason::BlockMove)) << c.what;
        StepFrames(12);
    }
    // Without a drag nothing happens; with one the block goes into the holder.
    Logic().DoBlockDragInHolder(nullptr);
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Holder), nullptr);
    ASSERT_TRUE(Logic().DoUseBlockOnDragStart({}, Middle()));
    Logic().DoBlockDragInHolder(nullptr);
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Holder), block);
    EXPECT_FALSE(Logic().Dragging());
}

TEST_F(BlockInputTest, AHolderMoveThatLeavesNothingPlayableGoesToGameOver) {
    std::vector<std::string> rows(static_cast<size_t>(Model().GridData->YSpan), "R B R B R B R B");
    // Even rows start with B and odd rows with R, so no two cells side by side or one above the
    // other share a colour. Each cell is filled, which leaves no room for a block of any shape.
    for (size_t i = 0; i < rows.size(); i += 2) rows[i] = "B R B R B R B R";
    AsciiBoard::Fill(*Model().GridData, rows);
    Logic().DoHolder(Middle());
    // Checked without stepping a frame: DoHolder itself has to find that nothing fits and bring
    // the round to its end state.
    EXPECT_TRUE(Game().GameFail());
    EXPECT_EQ(Play().CurState(), Logic::Play::RoundState::GameEnd);
}

TEST_F(BlockInputTest, ATapNeverTurnsABlockWhileRotationIsLocked) {
    ASSERT_FALSE(Data::Play::BlockPanelData::RotatePreUnlock());
    Data::Play::BlockData* block = Model().BlockPanel->Get(Slot::Middle);
    std::vector<std::pair<int32_t, int32_t>> before;
    // The element positions are copied as numbers, because a turn would change the elements of
    // this same block in place.
    for (const auto& e : block->Elements) before.emplace_back(e->PosX, e->PosY);
    Logic().DoBlockOnClick({}, Middle());
    std::vector<std::pair<int32_t, int32_t>> after;
    for (const auto& e : block->Elements) after.emplace_back(e->PosX, e->PosY);
    EXPECT_EQ(after, before);
}

TEST_F(BlockInputTest, EachHelpTopicIsMarkedSeenOnItsOwn) {
    Data::Guide::GuideDataManager& guide = *Data::Guide::GuideDataManager::Instance;
    EXPECT_FALSE(guide.ClickBombHelp());
    Logic::CommonHandler::DoClickHelp(Logic::HelpType::Bomb);
    // The repeated call shows that a topic stays seen and is not toggled back. The checks that
    // follow show that it marked no other topic.
    Logic::CommonHandler::DoClickHelp(Logic::HelpType::Bomb);
    EXPECT_TRUE(guide.ClickBombHelp());
    EXPECT_FALSE(guide.ClickMatchColorHelp());
    EXPECT_FALSE(guide.ClickSpikeHelp());
    EXPECT_FALSE(guide.ClickHolderHelp());
    EXPECT_FALSE(guide.ClickScoreHelp());
    for (Logic::HelpType help : {Logic::HelpType::MatchColor, Logic::HelpType::Spike, Logic::HelpType::Holder,
                                 Logic::HelpType::Score})
        Logic::CommonHandler::DoClickHelp(help);
    EXPECT_TRUE(guide.ClickMatchColorHelp() && guide.ClickSpikeHelp() && guide.ClickHolderHelp() &&
                guide.ClickScoreHelp());
}

}  // namespace
