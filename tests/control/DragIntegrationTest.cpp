// The player's drag, as pointer input injected into the headless game at 540x960: the real start-up, the real
// board and block panel views, the block panel's touch handlers and the game controller.
#include <gtest/gtest.h>

#include <cmath>

#include "control/data/LevelDataManager.h"
#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/scene/Transform.h"
#include "framework/config/ConfCommon.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "tests/fixtures/BoardDragFixture.h"

namespace {

using Engine::EventSystem;
using Logic::ForbidReason;

// Each test starts from the same opening board, dealt with seed 777, so fixed target cells can be
// used. The pointer drags and the turn stepping come from the base fixture.
class DragIntegrationTest : public BoardDragFixture {
protected:
    // The screen size is set before Launch, so start-up already runs at 540x960. A failed
    // assertion in here makes gtest skip the test body, so the tests can use the views without
    // checking them for null.
    void SetUp() override {
        BoardDragFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        Launch();
        Logic().StartGame(true, Logic::StartGameFrom::HomePage, 777);
        ASSERT_TRUE(WaitReady()) << "the opening board has risen";
        StepFrames(30);  // the dealt blocks grow into their slots
        views = Board::PlayViewManager::Instance;
        ASSERT_NE(views, nullptr);
        ASSERT_NE(views->BlockPanel, nullptr);
        ASSERT_NE(views->GridView, nullptr);
    }



    // Counts the cells that hold an element, so a test can compare the board before and after a
    // drop. Every cell within the spans must exist, as each one is dereferenced.
    static int32_t OnBoard() {
        const Data::Play::GridData& grid = *Model().GridData;
        int32_t n = 0;
        for (int32_t cx = 0; cx < grid.XSpan; ++cx) {
            for (int32_t cy = 0; cy < grid.YSpan; ++cy) n += grid.GetCellAt(cx, cy)->Element ? 1 : 0;
        }
        return n;
    }

};

TEST_F(DragIntegrationTest, TheMiddleBlockDroppedOnAFittingCellIsPlacedAndScores) {
    Data::Play::BlockData* block = Model().BlockPanel->Get(Slot::Middle);
    ASSERT_NE(block, nullptr);
    // Taken before the drop, because the slot gives null once the block is placed.
    const int32_t elements = static_cast<int32_t>(block->Elements.size());
    const int32_t x = 3;
    const int32_t y = Model().GridData->YSpan - 3;
    // Guards the seeded deal: if the block no longer fits at this cell, the test stops here and
    // not in the drag.
    ASSERT_TRUE(Model().GridData->FillTest(x, y, *block));
    const int32_t before = Level().CurScore();
    const int32_t fill = OnBoard();
    ASSERT_TRUE(DragTo(Slot::Middle, x, y));
    // These checks stand before RunTurn and so see the placement alone: a block of 4 elements
    // raises the fill by 4 and the score by 4 times PlaceElementScore.
    EXPECT_EQ(OnBoard(), fill + elements) << "the block is on the board";
    EXPECT_TRUE(Play().IsRunning) << "its turn runs";
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), nullptr) << "placed";
    EXPECT_EQ(views->BlockPanel->MiddleBlock(), nullptr);
    EXPECT_EQ(Level().CurScore(), before + elements * Config::ConfCommon::Get(0)->PlaceElementScore);
    EXPECT_FALSE(Logic().Dragging());
    RunTurn();
    EXPECT_FALSE(Play().IsRunning);
}

TEST_F(DragIntegrationTest, ABlockDroppedWhereItDoesNotFitFliesBackAndLocksBriefly) {
    // First a block on the board, then the next one dropped onto it.
    Data::Play::BlockData* first = Model().BlockPanel->Get(Slot::Middle);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(DragTo(Slot::Middle, 0, Model().GridData->YSpan - 3));
    RunTurn();
    StepFrames(12);
    ASSERT_TRUE(Logic().CanOperate());
    // A cell of the placed block: nothing fits over it.
    const Data::Play::GridData& grid = *Model().GridData;
    // A negative bx means no cell found yet. The inner break leaves only the column, so the outer
    // loop tests bx as well to keep the first match.
    int32_t bx = -1;
    int32_t by = -1;
    Data::Play::BlockData* next = Model().BlockPanel->Get(Slot::Left);
    ASSERT_NE(next, nullptr);
    for (int32_t cx = 0; cx < grid.XSpan && bx < 0; ++cx) {
        for (int32_t cy = 0; cy < grid.YSpan; ++cy) {
            // Both conditions are needed: the cell is filled, and the board refuses this very
            // block there.
            if (grid.GetCellAt(cx, cy)->Element && !grid.FillTest(cx, cy, *next)) {
                bx = cx;
                by = cy;
                break;
            }
        }
    }
    ASSERT_GE(bx, 0);
    const int32_t score = Level().CurScore();
    const int32_t fill = OnBoard();
    ASSERT_TRUE(DragTo(Slot::Left, bx, by));
    // Compares pointers: the slot must hold the same block object as before the drag, not an equal
    // one.
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Left), next) << "back in its slot";
    EXPECT_EQ(views->BlockPanel->LeftBlock()->Data, next);
    EXPECT_TRUE(Logic().IsForbidden(ForbidReason::BlockMove));
    EXPECT_EQ(Level().CurScore(), score);
    EXPECT_EQ(OnBoard(), fill);
    EXPECT_FALSE(Play().IsRunning);
    // A new drag during the lock does not start; after it, it does.
    EXPECT_FALSE(Logic().DoUseBlockOnDragStart(Engine::PointerEventData{}, views->BlockPanel->LeftBlock()));
    // Twelve frames outlast the lock, so the checks that it holds must come before any stepping.
    StepFrames(12);
    EXPECT_FALSE(Logic().IsForbidden(ForbidReason::BlockMove));
}

}  // namespace
