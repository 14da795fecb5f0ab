// The drop lesson against the real game controller: a lesson waiting for a drop on its cell ends only on a drop
// the controller accepts. Real start-up at 540x960, a dealt board, the turn engine and the controller's FillBlock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Screen.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/GridData.h"
#include "tests/fixtures/ControllerFixture.h"
#include "tutorial/GuideManager.h"
#include "tutorial/config/GuideActionDragConfig.h"

namespace {

using Logic::Guide::GuideManager;

// Starts the real game from a fixed seed, opens a one-step lesson straight through the guide
// manager, then calls the controller's FillBlock in place of a player's drop. SetUp leaves a ready
// board and the manager in guide; StartLesson adds the group, and LessonOpen together with the
// panel slot shows how the drop was taken. A refused drop keeps the block in its slot and the
// lesson running, while an accepted one empties the slot and lets the group end within the next
// frames.
class GuideDropLessonIntegrationTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        Launch();
        // Seed 777 gives every run the same board and blocks. The tests below drop on fixed cells
        // near the top, and their FillTest asserts stop them early if those cells are not free.
        Logic().StartGame(true, Logic::StartGameFrom::HomePage, 777);
        ASSERT_TRUE(WaitReady()) << "the opening board has risen";
        StepFrames(30);
        guide = GuideManager::Instance;
        ASSERT_NE(guide, nullptr);
    }

    // A one-step lesson waiting for the Middle block on (x, y).
    void StartLesson(int32_t x, int32_t y) {
        // The same config type serves the hand and the drop check; the action name picks the
        // check, so this lesson shows no hand.
        auto drop = std::make_shared<Logic::Guide::GuideActionDragConfig>("GuideCheckFillAction");
        drop->X = x;
        drop->Y = y;
        drop->Type = Slot::Middle;
        Logic::Guide::GuideStepConfig step;
        step.Actions = {drop};
        auto group = std::make_shared<Logic::Guide::GuideGroupConfig>();
        group->Steps = {step};
        guide->AddGuideGroup(group);
        // The group counts as running as soon as it is added, without a frame in between.
        ASSERT_EQ(guide->RunningGroupCount(), 1);
    }
    // Both counts must hold: the group still runs and its one drop target is still registered.
    // After an accepted drop both are 0.
    bool LessonOpen() const { return guide->RunningGroupCount() == 1 && guide->CheckDragNum() == 1; }

    // A cell where the block does not fit, or where it does.
    static std::optional<std::pair<int32_t, int32_t>> FindCell(const Data::Play::BlockData& block, bool fits) {
        const Data::Play::GridData& grid = *Model().GridData;
        for (int32_t y = 0; y < grid.YSpan; ++y) {
            for (int32_t x = 0; x < grid.XSpan; ++x) {
                // Row by row from y = 0, the first cell whose FillTest equals fits wins, so the
                // result is the same for the same board.
                if (grid.FillTest(x, y, block) == fits) return std::make_pair(x, y);
            }
        }
        return std::nullopt;
    }

    GuideManager* guide = nullptr;
};

TEST_F(GuideDropLessonIntegrationTest, ADropOnTheLessonCellWhereTheBlockDoesNotFitFliesBackAndTheLessonStaysOpen) {
    Data::Play::BlockData* middle = Model().BlockPanel->Get(Slot::Middle);
    ASSERT_NE(middle, nullptr);
    const auto cell = FindCell(*middle, false);
    ASSERT_TRUE(cell) << "the opening board has a cell the block does not fit";
    StartLesson(cell->first, cell->second);
    Logic().FillBlock(*middle, cell->first, cell->second, false);
    StepFrames(3);
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), middle) << "the block flew back to its slot";
    EXPECT_FALSE(Play().IsRunning);
    EXPECT_TRUE(LessonOpen()) << "a refused drop does not end the lesson";
}

TEST_F(GuideDropLessonIntegrationTest, ADropWhileATurnRunsIsRefusedAndTheLessonEndsOnTheNextAcceptedDrop) {
    Data::Play::BlockData* middle = Model().BlockPanel->Get(Slot::Middle);
    Data::Play::BlockData* left = Model().BlockPanel->Get(Slot::Left);
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(left, nullptr);
    // Left goes high on the board first, so that a turn runs and the Middle block's cell stays free.
    const int32_t top = Model().GridData->YSpan - 3;
    ASSERT_TRUE(Model().GridData->FillTest(Model().GridData->XSpan - 3, top, *left));
    Logic().FillBlock(*left, Model().GridData->XSpan - 3, top, false);
    ASSERT_TRUE(Play().IsRunning);
    // Checked while the turn runs, so that the refusal below comes from the turn and not from a
    // block that does not fit.
    ASSERT_TRUE(Model().GridData->FillTest(0, top, *middle));
    StartLesson(0, top);
    Logic().FillBlock(*middle, 0, top, false);
    StepFrames(2);
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), middle) << "no placement while a turn runs";
    EXPECT_TRUE(LessonOpen()) << "the refused drop leaves the lesson open";

    RunTurn();
    ASSERT_TRUE(WaitReady());
    // The turn may have changed the board, so the fit is checked again before the same drop is
    // repeated.
    ASSERT_TRUE(Model().GridData->FillTest(0, top, *middle));
    Logic().FillBlock(*middle, 0, top, false);
    // The slot is empty at once, before any frame; the lesson gets two frames to end.
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), nullptr) << "placed";
    StepFrames(2);
    EXPECT_EQ(guide->RunningGroupCount(), 0) << "the accepted drop ended the lesson";
    EXPECT_EQ(guide->CheckDragNum(), 0);
}

TEST_F(GuideDropLessonIntegrationTest, AFittingDropOnAnotherCellFliesBackAndOnlyTheLessonSlotMayBeDragged) {
    Data::Play::BlockData* middle = Model().BlockPanel->Get(Slot::Middle);
    ASSERT_NE(middle, nullptr);
    const int32_t top = Model().GridData->YSpan - 3;
    StartLesson(0, top);
    EXPECT_TRUE(guide->CheckDrag(Slot::Middle));
    EXPECT_FALSE(guide->CheckDrag(Slot::Left));
    // The block fits at (2, top), so the lesson's target (0, top) is what turns the drop away.
    ASSERT_TRUE(Model().GridData->FillTest(2, top, *middle));
    Logic().FillBlock(*middle, 2, top, false);
    StepFrames(3);
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), middle) << "a drop off the lesson's cell flies back";
    EXPECT_FALSE(Play().IsRunning);
    EXPECT_TRUE(LessonOpen());
}

}  // namespace
