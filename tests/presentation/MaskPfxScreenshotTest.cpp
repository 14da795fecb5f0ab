// The tutorial's masks as a player sees them at 540x960: the board darkened everywhere but in its windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "presentation/effects/BlackPfxData.h"
#include "presentation/effects/DragBlackPfxData.h"
#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/ScoreTipPfxData.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "presentation/effects/PfxManager.h"
#include "tests/fixtures/BoardFixture.h"

namespace {

using Engine::Vector3;

// Fixture that puts an effect manager beside the board fixture, so a test can draw the bare board,
// lay an effect over it and compare pixels of the same frame size.
class MaskPfxScreenshot : public BoardFixture {
protected:
    // The board is set up first, because the tests take their sample points and window positions
    // from the board's PlayViewManager.
    void SetUp() override {
        BoardFixture::SetUp();
        manager = Engine::GameObject::Create("Root")->AddComponent<Pfx::PfxManager>();
    }
    // Creates the folder on demand, relative to the working directory; create_directories accepts
    // a folder that is already there, so several tests can share it.
    static std::string ShotPath(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return "screenshots/" + name + ".png";
    }
    // Adds the three colour channels and leaves alpha out, so a mask shows up as a lower sum
    // whatever the hue beneath it. Draw has to run first, as the pixel comes from the drawn frame.
    float Brightness(Vector3 world) {
        const Engine::Color c = At(world.x, world.y);
        return c.r + c.g + c.b;
    }
    Pfx::PfxManager* manager = nullptr;
};

TEST_F(MaskPfxScreenshot, TheBoardShowsThroughTheWindowsOnly) {
    StepFrames(30);
    Draw();
    // Cell (1, 1) becomes the centre of the first window below, while (6, 8) lies in neither
    // window.
    const Vector3 inside = Board::PlayViewManager::Instance->GetCellPos(1, 1);
    const Vector3 outside = Board::PlayViewManager::Instance->GetCellPos(6, 8);
    // Both baselines are taken before a mask is shown; the later checks are relative to them, so
    // they hold for any skin or background.
    const float litInside = Brightness(inside), litOutside = Brightness(outside);

    auto black = Pfx::PfxDataFactory::Pop<Pfx::BlackPfxData>();
    black->Count = 2;
    const Vector3 a = Board::PlayViewManager::Instance->GetCellPos(1, 1);
    const Vector3 b = Board::PlayViewManager::Instance->GetCellPos(4, 5);
    for (const Vector3& p : {a, b}) {
        // Payload positions are whole hundredths of a world unit, and the cast drops the rest:
        // 1.239 becomes 123.
        black->X.push_back(static_cast<int32_t>(p.x * 100));
        black->Y.push_back(static_cast<int32_t>(p.y * 100));
        // Sizes use the same unit, so each window is 2 by 1.2 world units.
        black->Width.push_back(200);
        black->Height.push_back(120);
    }
    auto info = Pfx::PfxInfoFactory::Pop("Prefab/Pfx/BlackPfx", {0, 0, 0}, {}, nullptr, 5.0f, 0.0f, -1.0f);
    manager->ShowEffect(info, black, false);
    StepFrames(2);
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("MaskRectWindows")));
    // The window must leave its pixel as it was, give or take 0.05 on the channel sum.
    EXPECT_NEAR(Brightness(inside), litInside, 0.05f);
    // A sum of 1.2 must fall below 0.61. The extra 0.01 keeps the strict comparison passable when
    // the spot was black to begin with.
    EXPECT_LT(Brightness(outside), litOutside * 0.5f + 0.01f);
    // The first mask has to go before the second is shown; otherwise its darkening alone could
    // satisfy the last check.
    manager->RemoveEffect(info, black, false);
    StepFrames(10);

    auto drag = Pfx::PfxDataFactory::Pop<Pfx::DragBlackPfxData>();
    // The window's position is in hundredths of a world unit, unlike its width and height, which
    // are in hundredths of a canvas unit.
    drag->RectX = static_cast<int32_t>(b.x * 100);
    drag->RectY = static_cast<int32_t>(b.y * 100);
    drag->RectWidth = 30000;  // hundredths of a canvas unit: 3 world units
    drag->RectHeight = 20000;
    drag->RoundX = 0;
    drag->RoundY = -600;
    drag->RoundWidthScale = 100;
    drag->RoundHeightScale = 80;
    drag->BlockAlpha = 70;
    auto dragInfo = Pfx::PfxInfoFactory::Pop("Prefab/Pfx/DragBlackPfx", {0, 0, 0}, {}, nullptr, 5.0f, 0.0f, -1.0f);
    manager->ShowEffect(dragInfo, drag, false);
    StepFrames(2);
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("MaskDragWindows")));
    // The drag mask is measured outside its windows only; what shows through them is left to the
    // saved picture.
    EXPECT_LT(Brightness(outside), litOutside * 0.5f + 0.01f);
}

// The score tip over the board's centre and the game-start banner, as drawn at 540x960.
TEST_F(MaskPfxScreenshot, TheScoreTipAndTheGameStartBannerReadWell) {
    StepFrames(30);
    auto score = Pfx::PfxDataFactory::Pop<Pfx::ScoreTipPfxData>();
    score->Score = 120;
    // CenterPos has two components, so the z of the effect position is filled in as 0 below.
    const Engine::Vector2 centre = Board::PlayViewManager::Instance->GridView->CenterPos;
    manager->ShowEffect(Pfx::PfxInfoFactory::Pop("Prefab/Pfx/ScoreTipPfx", {centre.x, centre.y, 0}, {}, nullptr, 1.0f,
                                                 0.0f, -1.0f),
                        score, false);
    // The banner goes to the play page (true) and the tip to the default page (false), so the
    // picture covers both pages at once.
    auto msg = Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>();
    msg->Msg = "Link four of a colour!";
    manager->ShowEffect(Pfx::PfxInfoFactory::Pop("Prefab/Pfx/Play/GameStart", {0, 5, 0}, {}, nullptr, 2.0f, 0.0f, -1.0f),
                        msg, true);
    // At 60 frames a second this is about 0.67 s, within the tip's 1 s and the banner's 2 s, so
    // both are still up when the frame is drawn.
    StepFrames(40);
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("ScoreTipAndGameStart")));
}

}  // namespace
