// A drag lesson as the player sees it at 540x960: the dark mask with its windows over the target cells and the
// block, the hand, the landing preview and a tip bubble, over the real game's play screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/input/ScreenSpace.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/GridData.h"
#include "screens/bindings/HomePanelUI.h"
#include "screens/core/UIManager.h"
#include "screens/pages/HomePanelPage.h"
#include "tests/fixtures/ControllerFixture.h"
#include "tutorial/GuideActionRegistry.h"
#include "tutorial/config/GuideActionDragConfig.h"
#include "tutorial/config/GuideActionTipPfxConfig.h"

namespace {

using Logic::Guide::GuideAction;

class GuideActionsScreenshotTest : public ControllerFixture {
protected:
    // The scene as the game builds it (camera, root canvas, then start-up), and a game dealt.
    void SetUp() override {
        ControllerFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        ASSERT_TRUE(StartGame(600, true, true)->HasInit());
        // The player's way in: the home page's Play.
        auto* home = UI::UIManager::Instance->GetPage<UI::HomePanel::HomePanelPage>(UI::UIType::HomePanel);
        ASSERT_NE(home, nullptr);
        home->gameObject()->GetComponent<UI::HomePanelUI>()->PlayBtn->onClick().Invoke();
        ASSERT_TRUE(WaitReady());
        // Then a restart from a fixed seed, so that every run shows the same board.
        Logic().StartGame(true, Logic::StartGameFrom::HomePage, 777);
        ASSERT_TRUE(WaitReady());
        StepFrames(60);
    }
    std::shared_ptr<GuideAction> Start(std::shared_ptr<const Logic::Guide::GuideActionConfig> config) {
        auto action = Logic::Guide::GuideActionRegistry::Create(config->ActionType);
        action->OnInit(config, [](GuideAction*) {});
        action->OnStart();
        return action;
    }
    static float Brightness(const Engine::SoftwareRenderBackend& frame, Engine::Vector3 world) {
        const Engine::Vector3 s = Engine::ScreenSpace::WorldToScreen(world);
        // Screen points count from the bottom; the frame's rows from the top.
        const Engine::Color c = frame.GetPixel(static_cast<int>(s.x), 960 - 1 - static_cast<int>(s.y));
        return c.r + c.g + c.b;
    }
};

TEST_F(GuideActionsScreenshotTest, TheDragLessonDarkensAllButTheTargetAndTheBlock) {
    Data::Play::BlockData* middle = Model().BlockPanel->Get(Slot::Middle);
    ASSERT_NE(middle, nullptr);
    // An element at a board edge, away from the lesson's window (the opening board differs from game to game).
    const Data::Play::GridData& grid = *Model().GridData;
    int32_t ex = -1, ey = -1;
    for (int32_t cy = 0; cy <= 1 && ex < 0; ++cy) {
        for (int32_t cx : {0, grid.XSpan - 1}) {
            if (ex < 0 && grid.GetCellAt(cx, cy)->Element) {
                ex = cx;
                ey = cy;
            }
        }
    }
    float litElement = 0.0f;
    const int32_t y = Model().GridData->YSpan - 5;
    auto drag = std::make_shared<Logic::Guide::GuideActionDragConfig>("GuideDragAction");
    drag->X = 3;
    drag->Y = y;
    drag->Type = Slot::Middle;
    auto tip = std::make_shared<Logic::Guide::GuideActionTipPfxConfig>("GuideTipAction");
    tip->Msg = "100";
    tip->X = 0;
    tip->Y = 600;
    {
        Engine::SoftwareRenderBackend before;
        Engine::Render::DrawFrame(before, Engine::Render::BuildFrame(540, 960));
        std::filesystem::create_directories("screenshots");
        ASSERT_TRUE(before.SavePng("screenshots/GuideDragLessonBefore.png"));
        if (ex >= 0) litElement = Brightness(before, Board::PlayViewManager::Instance->GetCellPos(ex, ey));
    }
    auto dragAction = Start(drag);
    auto tipAction = Start(tip);
    StepFrames(60);  // faded in; the hand is on its way to the target

    Engine::SoftwareRenderBackend frame;
    Engine::Render::DrawFrame(frame, Engine::Render::BuildFrame(540, 960));
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(frame.SavePng("screenshots/GuideDragLesson.png"));

    Board::PlayViewManager* views = Board::PlayViewManager::Instance;
    ASSERT_EQ(grid.GetCellAt(grid.XSpan - 1, 3)->Element, nullptr);
    const float far = Brightness(frame, views->GetCellPos(grid.XSpan - 1, 3));
    const float target = Brightness(frame, views->GetCellPos(3, y));
    EXPECT_LT(far, 1.2f) << "the board away from the lesson is dark";
    EXPECT_GT(target, far) << "the target cells show through their window";
    if (ex >= 0) {
        EXPECT_LT(Brightness(frame, views->GetCellPos(ex, ey)), litElement * 0.7f)
            << "elements outside are darkened too";
    }
    dragAction->OnRelease();
    tipAction->OnRelease();
}

}  // namespace

namespace {

// The dye and eliminate-group lesson pictures in the animated message dialog, as the prop lessons show them.
TEST_F(GuideActionsScreenshotTest, ThePropLessonPicturesPlayInTheMessageDialog) {
    for (const char* name : {"GuideAniBrush", "GuideAniBomb"}) {
        SCOPED_TRACE(name);
        UI::UIManager::Instance->ShowAnimationMessage("Lesson", nullptr, nullptr, true,
                                                      std::string("Prefab/Pfx/") + name, "26", "No");
        StepFrames(100);  // the dialog is in and the picture is past its strike
        Engine::SoftwareRenderBackend frame;
        Engine::Render::DrawFrame(frame, Engine::Render::BuildFrame(540, 960));
        ASSERT_TRUE(frame.SavePng(std::string("screenshots/") + name + ".png"));
        UI::UIManager::Instance->ClosePage(UI::UIType::MessageAnim);
        StepFrames(60);
    }
}

}  // namespace
