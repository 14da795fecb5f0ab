// The effects as a player sees them at 540×960: bursts in the board's cells, a lightning burst, a combo banner
// over the board, a star and a bomb flight on the effect pages, drawn with the shipped templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Loop.h"
#include "presentation/board/GridView.h"
#include "presentation/effects/PfxDefine.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "presentation/effects/PfxManager.h"
#include "tests/fixtures/BoardFixture.h"

namespace {

using Engine::Vector3;
using Pfx::PfxType;

class PfxScreenshot : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        manager = Engine::GameObject::Create("Root")->AddComponent<Pfx::PfxManager>();
    }
    static std::string ShotPath(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return "screenshots/" + name + ".png";
    }
    void Burst(PfxType type, int x, int y) {
        const Vector3 at = grid->transform()->TransformPoint(Vector3(static_cast<float>(x), static_cast<float>(y), 0));
        auto info = Pfx::PfxInfoFactory::Pop(*Pfx::PfxDefine::GetPath(type), at, Vector3(),
                                             grid->GetHolder(Board::HolderId::Effect), 1.6f, 0.0f, -1.0f, nullptr, true,
                                             false, false, true, true);
        manager->ShowEffect(info, nullptr, false);
    }
    // The share of drawn pixels in a box of the frame that differ from black (the board is not drawn here).
    double Coverage(int x0, int y0, int x1, int y1) {
        int lit = 0, all = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Engine::Color c = frame.GetPixel(x, y);
                ++all;
                if (c.r + c.g + c.b > 0.15f) ++lit;
            }
        }
        return all ? static_cast<double>(lit) / all : 0.0;
    }

    Pfx::PfxManager* manager = nullptr;
};

TEST_F(PfxScreenshot, BurstsBannerStarAndFlightReadAsParticles) {
    StepFrames(30);
    Burst(PfxType::MatchRed, 1, 7);
    Burst(PfxType::MatchBlue, 2, 7);
    Burst(PfxType::MatchYellow, 5, 3);
    Burst(PfxType::MatchGreen, 6, 3);
    Burst(PfxType::MatchSnag, 1, 2);
    Burst(PfxType::ColorBombR, 4, 5);
    manager->PlayComboPfx(3);
    manager->FlyStar(Vector3(-3.5f, -6.0f, 0.0f), Vector3(3.5f, 7.5f, 0.0f), true);
    auto flight = Pfx::PfxInfoFactory::Pop(*Pfx::PfxDefine::GetPath(PfxType::ColorBombFlyB), Vector3(3.0f, 7.0f, 0.0f),
                                           Vector3(-3.0f, -5.5f, 0.0f), nullptr, 1.5f, 0.0f, 1.0f, nullptr, true, false,
                                           false, true, true, Engine::Ease::InBack);
    manager->ShowEffect(flight, nullptr, false);
    StepFrames(12);  // 0.2 s: bursts spread, the banner pops, the star and the flight fade in and start
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("PfxScreenshot")));
    // The combo banner is drawn around its named position, 3.7 units above the centre.
    const Engine::Vector2 banner = camera->View().PixelPoint({0.0f, 3.7f, 0.0f});
    EXPECT_GT(Coverage(static_cast<int>(banner.x) - 80, static_cast<int>(banner.y) - 20,
                       static_cast<int>(banner.x) + 80, static_cast<int>(banner.y) + 20),
              0.5);
}

TEST_F(PfxScreenshot, PropStrikesAndTheNewBest) {
    StepFrames(30);
    Pfx::AnimPfxInfo hammer;
    hammer.PfxType = PfxType::PropsHammer;
    hammer.OriginPos = grid->transform()->TransformPoint(Vector3(2, 6, 0));
    manager->ShowAnimPfx(hammer);
    Pfx::AnimPfxInfo dye;
    dye.PfxType = PfxType::PropsDye;
    dye.AnimName = "ItemUse_BrushGreen";
    dye.OriginPos = grid->transform()->TransformPoint(Vector3(5, 2, 0));
    manager->ShowAnimPfx(dye);
    auto best =
        Pfx::PfxInfoFactory::Pop(*Pfx::PfxDefine::GetPath(PfxType::BestScore), Vector3(0.0f, 2.2f, 0.0f), Vector3(),
                                 manager->PlayParent(), 2.5f, 0.0f, -1.0f, nullptr, true, false, false, true, true);
    manager->ShowEffect(best, nullptr, false);
    for (PfxType pointer : {PfxType::BombTipArrowPfx, PfxType::FingerPfx}) {
        const Vector3 cell = grid->transform()->TransformPoint(Vector3(pointer == PfxType::FingerPfx ? 6 : 1, 0, 0));
        manager->ShowEffect(Pfx::PfxInfoFactory::Pop(*Pfx::PfxDefine::GetPath(pointer), cell, Vector3(), nullptr, 3.0f,
                                                     0.0f, -1.0f, nullptr, true, false, false, true, true),
                            nullptr, true);
    }
    StepFrames(33);  // 0.55 s: the hammer strikes, the brush sweeps, the new best and the pointers have faded in
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("PfxPropsScreenshot")));
}

}  // namespace
