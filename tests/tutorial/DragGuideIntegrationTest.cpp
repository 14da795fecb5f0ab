// The drag lesson as a new player meets it: the real start-up over a fresh data folder forces a game, the lesson
// deals its scripted panel and board, and pointer drags injected at 540x960 play it through the block panel's
// touch handlers and the game controller.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/scene/Transform.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "engine/scene/GameObject.h"
#include "presentation/board/PlayViewManager.h"
#include "screens/core/UIManager.h"
#include "tests/fixtures/BoardDragFixture.h"
#include "tutorial/GuideManager.h"

namespace {

using Engine::EventSystem;
using Logic::Guide::GuideManager;

class DragGuideIntegrationTest : public BoardDragFixture {
protected:
    void SetUp() override {
        BoardDragFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        Launch(false);
        ASSERT_NE(GuideManager::Instance, nullptr);
        views = Board::PlayViewManager::Instance;
        ASSERT_NE(views, nullptr);
    }
    static GuideManager& Guides() { return *GuideManager::Instance; }

    // Steps frames until the lesson waits for a drop (a drop check is registered and dragging is allowed).
    bool WaitForDropStep(int64_t maxFrames = 1200) {
        for (int64_t i = 0; i < maxFrames; ++i) {
            if (Guides().CheckDragNum() > 0 && Guides().CheckDragGuide() && Logic().IsReady()) return true;
            StepFrames(1);
        }
        return false;
    }
    // Board cells whose element has no shown view (the lesson's first window hides the rest of the board).
    int32_t HiddenElements() const {
        const Data::Play::GridData& grid = *Model().GridData;
        int32_t hidden = 0;
        for (int32_t x = 0; x < grid.XSpan; ++x) {
            for (int32_t y = 0; y < grid.YSpan; ++y) {
                Data::Play::ElementData* e = grid.GetCellAt(x, y)->Element;
                if (!e) continue;
                Board::ElementView* view = views->GridView->GetElement(e);
                if (!view || !view->gameObject()->activeInHierarchy()) ++hidden;
            }
        }
        return hidden;
    }
    static std::string PanelShapes() {
        std::string out;
        for (Slot slot : {Slot::Left, Slot::Middle, Slot::Right}) {
            const Data::Play::BlockData* b = Model().BlockPanel->Get(slot);
            out += b ? std::to_string(b->ShapeId) : std::string("-");
        }
        return out;
    }

    // Plays the three drops of the lesson and waits until it has ended.
    void PlayLesson() {
        const std::pair<Slot, Data::Play::CellPos> drops[] = {
            {Slot::Middle, {1, 4}}, {Slot::Left, {3, 5}}, {Slot::Right, {1, 2}}};
        for (const auto& [slot, cell] : drops) {
            ASSERT_TRUE(WaitForDropStep());
            ASSERT_TRUE(DragTo(slot, cell.X, cell.Y));
            RunTurn();
        }
        for (int i = 0; i < 600 && Guides().DragGuideId != -1; ++i) StepFrames(1);
        StepFrames(5);
        RunTurn();
        ASSERT_EQ(Guides().DragGuideId, -1);
    }

};

TEST_F(DragGuideIntegrationTest, ANewPlayerPlaysTheLessonThroughToADealtPanel) {
    // The forced first game runs the lesson.
    EXPECT_EQ(Guides().DragGuideId, 0);
    EXPECT_TRUE(Guides().IsGuideEliminate);
    EXPECT_FALSE(Guides().CanHintTimer());
    EXPECT_FALSE(UI::UIManager::Instance->CanButton()) << "the top bar is dead while the lesson runs";
    ASSERT_TRUE(WaitForDropStep());
    // The scripted panel: Left 300 (row of three), Middle 301 (pair), Right 302 (corner).
    EXPECT_EQ(PanelShapes(), "426");

    struct Drop {
        Slot slot;
        int32_t x, y;
        Slot other;  // a slot the step does not wait for
    };
    const Drop drops[] = {{Slot::Middle, 1, 4, Slot::Left}, {Slot::Left, 3, 5, Slot::Right}, {Slot::Right, 1, 2, Slot::Left}};
    bool first = true;
    for (const Drop& d : drops) {
        SCOPED_TRACE("drop at (" + std::to_string(d.x) + ", " + std::to_string(d.y) + ")");
        ASSERT_TRUE(WaitForDropStep());
        EXPECT_EQ(Guides().WaitingBlockType(), d.slot);
        Board::BlockView* awaited = views->BlockPanel->GetSlotView(d.slot);
        ASSERT_NE(awaited, nullptr);
        EXPECT_TRUE(awaited->gameObject()->activeInHierarchy()) << "the awaited block shows in its slot";
        if (d.slot == Slot::Middle) {
            EXPECT_GT(HiddenElements(), 0) << "only the first window shows";
        } else {
            EXPECT_EQ(HiddenElements(), 0) << "after the first drop the whole board shows";
        }
        // Only the awaited slot can be dragged.
        if (Model().BlockPanel->Get(d.other)) {
            EXPECT_FALSE(DragTo(d.other, d.x, d.y));
            EXPECT_NE(Model().BlockPanel->Get(d.other), nullptr);
        }
        if (first) {
            // A wrong cell: the drop check hears FillFail, the block flies back and the lesson stays on its step.
            first = false;
            ASSERT_TRUE(DragTo(d.slot, 5, 8));
            EXPECT_NE(Model().BlockPanel->Get(d.slot), nullptr) << "the block is back in its slot";
            EXPECT_FALSE(Play().IsRunning);
            EXPECT_GT(Guides().CheckDragNum(), 0) << "the lesson still waits";
            ASSERT_TRUE(WaitForDropStep());
        }
        ASSERT_TRUE(DragTo(d.slot, d.x, d.y));
        EXPECT_EQ(Model().BlockPanel->Get(d.slot), nullptr) << "placed";
        RunTurn();
    }
    // The lesson ends after its last hold: recorded, ids back, dealing open and the panel dealt.
    for (int i = 0; i < 600 && Guides().DragGuideId != -1; ++i) StepFrames(1);
    StepFrames(5);
    EXPECT_TRUE(Data::Guide::GuideDataManager::Instance->HasDragGuided());
    EXPECT_EQ(Guides().DragGuideId, -1);
    EXPECT_EQ(Guides().RotateGuideId, -1);
    EXPECT_EQ(Guides().MergeGuideId, -1);
    EXPECT_FALSE(Guides().IsGuideEliminate);
    EXPECT_EQ(Guides().RunningGroupCount(), 0);
    EXPECT_EQ(Guides().ForbidDragCount(), 0);
    EXPECT_EQ(Guides().ForbidRotateCount(), 0);
    EXPECT_EQ(Guides().ForbidHintCount(), 0);
    EXPECT_TRUE(UI::UIManager::Instance->CanButton());
    EXPECT_FALSE(Play()._isCloseGenerate);
    EXPECT_EQ(Model().BlockPanel->GetNeedNum(), 0) << "the panel is dealt after the lesson";
    EXPECT_EQ(HiddenElements(), 0);
    EXPECT_TRUE(views->GridView->ShowingPlayHint().empty()) << "no landing preview of the lesson is left";
    EXPECT_EQ(views->BlockPanel->MiddleBlock() != nullptr, true);
}

TEST_F(DragGuideIntegrationTest, AQuitAfterTheLessonResumesTheSameBoard) {
    PlayLesson();
    ASSERT_EQ(Model().BlockPanel->GetNeedNum(), 0);
    const std::string before = State();
    PauseAndEnd();
    Launch(false);  // the saved record says the lesson is done: start-up ends on the home page
    EXPECT_TRUE(Data::Guide::GuideDataManager::Instance->HasDragGuided());
    EXPECT_EQ(GuideManager::Instance->DragGuideId, -1) << "no second lesson";
    Logic().StartGame(false, Logic::StartGameFrom::HomePage, -1);
    EXPECT_EQ(State(), before);
}

}  // namespace
