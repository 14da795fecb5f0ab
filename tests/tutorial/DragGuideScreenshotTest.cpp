// What a new player sees of the drag lesson and of the guide-info page at 540x960, written for looking at:
// screenshots/DragGuideStep2.png (the hand, the dark mask with its windows, the tip, the board's first window)
// and screenshots/GuideInfoGuide.png. The tests check that the frame is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "screens/core/UIManager.h"
#include "screens/pages/GuideInfoType.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/TempDataDir.h"
#include "tutorial/GuideManager.h"

namespace {

class DragGuideScreenshotTest : public GameFixture {
protected:
    // The scene the game starts in (the main camera and the root canvas of every page), then start-up from a
    // fresh data folder; dragLessonDone as for GameFixture::StartGame.
    void Launch(bool dragLessonDone) {
        Engine::Screen::SetSize(540, 960);
        ASSERT_TRUE(StartGame(600, dragLessonDone, true)->HasInit());
    }
    // Draws the frame into screenshots/<name>.png; the frame's pixel under a window point.
    Engine::Color Shot(const std::string& name, float px, float py) {
        Engine::SoftwareRenderBackend frame;
        Engine::Render::DrawFrame(frame, Engine::Render::BuildFrame(540, 960));
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(frame.SavePng("screenshots/" + name + ".png"));
        return frame.GetPixel(static_cast<int>(px), static_cast<int>(py));
    }
    TempDataDir data;
};

TEST_F(DragGuideScreenshotTest, StepTwoShowsTheHandTheMaskAndTheFirstWindow) {
    Launch(false);
    Logic::Guide::GuideManager& guides = *Logic::Guide::GuideManager::Instance;
    for (int i = 0; i < 1200 && guides.CheckDragNum() == 0; ++i) StepFrames(1);
    ASSERT_GT(guides.CheckDragNum(), 0) << "the lesson waits for its first drop";
    StepFrames(50);  // the hand on its way to the target
    const Engine::Color corner = Shot("DragGuideStep2", 30.0f, 120.0f);
    EXPECT_LT(corner.r + corner.g + corner.b, 1.2f) << "the mask darkens the screen outside its windows";
}

TEST_F(DragGuideScreenshotTest, TheGuideInfoPageAfterTheLesson) {
    Launch(true);
    UI::UIManager::Instance->OpenPage(UI::UIType::GuideInfo, UI::UIPolicy::Default,
                                      UI::PageArgs(UI::GuideInfoType::Guide));
    StepFrames(60);
    const Engine::Color panel = Shot("GuideInfoGuide", 110.0f, 300.0f);
    EXPECT_GT(panel.r + panel.g + panel.b, 1.5f) << "the light panel is drawn in the middle";
}

}  // namespace
