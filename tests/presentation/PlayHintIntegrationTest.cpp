// Idle at level 1: after the configured time the hint's translucent copy glides onto its cell, under its bubble,
// with the board at 540x960 and the effect pages open. The last frame is kept as a screenshot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "control/data/SettingsDataManager.h"
#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/config/ConfTimeOutHint.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/PlayViewManager.h"
#include "presentation/effects/PfxManager.h"
#include "puzzle/model/BlockPanelData.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

class PlayHintIntegrationTest : public TurnFixture {
protected:
    PlayHintIntegrationTest() { withView = true; }
};

TEST_F(PlayHintIntegrationTest, IdleAtLevelOneTheCopyLandsOnItsHintCell) {
    Engine::GameObject::Create("Effects")->AddComponent<Pfx::PfxManager>();
    Data::Settings::SettingsDataManager::Instance->SetHasPlayHint(true);
    Board::PlayViewManager& view = *Board::PlayViewManager::Instance;
    Data::Play::PlayHintData hint;
    // A few turns played until the block in use has a placement that clears a group.
    W().NewGame(11);
    W().Step(120);
    for (int32_t turn = 0; turn < 40; ++turn) {
        if (W().Panel().MiddleData && view.GetUseBlock()) {
            W().Model().FindHint(false, W().Panel().MiddleData.get());
            hint = W().Model().GetHintData();
            if (hint.HasElim) break;
        }
        if (!W().PlaceBest()) W().NewGame(100 + turn);
        W().RunTurn();
        W().Step(30);
    }
    ASSERT_TRUE(hint.HasElim);
    // What the controller does at a round's end: arm the timer, no hint at once.
    view.CheckHint(false, true, 0.0f);
    const float idle = static_cast<float>(Config::ConfTimeOutHint::Get(1)->TimeOut);
    ASSERT_FLOAT_EQ(view.HintTargetTime(), idle);
    Board::BlockView* use = view.GetUseBlock();
    const auto turns = Board::PlayViewManager::TurnsToShow(hint.Rotate, use->Data->RotateDir,
                                                           use->Data->IsFourDirSymmetry(), use->Data->IsTwoDirSymmetry());
    // The idle time, the turns (0.4 s each) and the 1 s glide, at 60 frames a second.
    W().Step(static_cast<int64_t>(std::lround((idle + 0.4f * static_cast<float>(turns.animated) + 1.1f) * 60.0f)));
    Board::BlockView* copy = view.HintView();
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->gameObject()->activeInHierarchy());
    const Engine::Vector3 cell = view.GetCellPos(hint.X, hint.Y);
    const Engine::Vector3 first = copy->ElementViews.front()->transform()->position();
    EXPECT_NEAR(first.x, cell.x, 0.02f);
    EXPECT_NEAR(first.y, cell.y, 0.02f);
    const float alpha = copy->ElementViews.front()->Renderer()->color().a;  // translucent
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    ASSERT_TRUE(view.HintBubble());
    Engine::GameObject* bubble = Pfx::PfxManager::Instance->GetEffect(view.HintBubble(), true);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->activeInHierarchy());

    Engine::SoftwareRenderBackend frame;
    Engine::Render::DrawFrame(frame, Engine::Render::BuildFrame(540, 960));
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(frame.SavePng("screenshots/PlayHintOnItsCell.png"));
}

}  // namespace
