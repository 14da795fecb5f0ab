// The play view's idle hint, lightning hint lists, board shake, score tips and the rotate guide, on the real
// board templates at 540x960 with the effect pages open.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "control/data/LevelDataManager.h"
#include "control/data/SettingsDataManager.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/store/LevelData.h"
#include "framework/store/PlayData.h"
#include "framework/store/StoreRoot.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "presentation/effects/PfxManager.h"
#include "presentation/effects/RotateGuidePfx.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/BlockPanelData.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

using Board::PlayViewManager;
using Data::Play::PlayHintData;

class PlayViewHintTest : public TurnFixture {
protected:
    PlayViewHintTest() { withView = true; }
    void Configure(ConfigBuilder& config) override {
        // Overlapping rows (2 wins over 1 on level 2), a gap (no row 3) and a row after it.
        config.ClearTable("timeouthint");
        config.SetRow("timeouthint", {{"ID", 1}, {"TimeOut", 8}, {"MinLv", 1}, {"MaxLv", 3}});
        config.SetRow("timeouthint", {{"ID", 2}, {"TimeOut", 5}, {"MinLv", 2}, {"MaxLv", 4}});
        config.SetRow("timeouthint", {{"ID", 4}, {"TimeOut", 30}, {"MinLv", 10}, {"MaxLv", 20}});
    }
    void SetUp() override {
        TurnFixture::SetUp();
        Engine::GameObject::Create("Effects")->AddComponent<Pfx::PfxManager>();
        Data::Settings::SettingsDataManager::Instance->SetHasPlayHint(true);
    }
    PlayViewManager& View() { return *PlayViewManager::Instance; }

    // A new game whose block in use has a placement that eliminates; its hint.
    PlayHintData GameWithHint() {
        W().NewGame(11);
        W().Step(120);
        for (int32_t turn = 0; turn < 40; ++turn) {
            Data::Play::BlockData* middle = W().Panel().MiddleData.get();
            if (middle && View().GetUseBlock()) {
                W().Model().FindHint(false, middle);
                if (W().Model().GetHintData().HasElim) return W().Model().GetHintData();
            }
            if (!W().PlaceBest()) W().NewGame(100 + turn);
            W().RunTurn();
            W().Step(30);
        }
        ADD_FAILURE() << "no seed gives a hint";
        return {};
    }
    static float Distance(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(PlayViewHintTest, CheckHintArmsTheTimerFromTheLevelsRow) {
    struct Case {
        int32_t level;
        float expected;  // -1: the earlier setting stays
    };
    for (const Case c : {Case{1, 8.0f}, Case{2, 5.0f}, Case{4, 5.0f}, Case{12, 30.0f}, Case{50, -1.0f}}) {
        View().HideHint(true);
        View().CheckHint(false, true, 0.0f);  // level 1 of a new store: 8 s
        Store::StoreRoot::Inst->Level->CurLevel = c.level;
        View().CheckHint(false, true, 0.0f);
        EXPECT_FLOAT_EQ(View().HintTargetTime(), c.expected < 0 ? 8.0f : c.expected) << "level " << c.level;
        EXPECT_FLOAT_EQ(View().HintTimer(), 0.0f);
        Store::StoreRoot::Inst->Level->CurLevel = 1;
    }
    // The play-hint delay uses the good-job delay whatever the level.
    Store::StoreRoot::PlayRecord()->IsPlayHintDelay = true;
    Store::StoreRoot::Inst->Level->CurLevel = 12;
    View().CheckHint(false, true, 0.0f);
    EXPECT_FLOAT_EQ(View().HintTargetTime(), 3.0f);
    // Without canTimer the timer is left as it is.
    View().HideHint(true);
    View().CheckHint(false, false, 0.0f);
    EXPECT_FLOAT_EQ(View().HintTargetTime(), 0.0f);
}

TEST_F(PlayViewHintTest, TheTimerFiresAtItsTargetAndAgainAfterEachIdlePeriod) {
    GameWithHint();
    View().CheckHint(false, true, 0.0f);
    ASSERT_FLOAT_EQ(View().HintTargetTime(), 8.0f);
    W().Step(static_cast<int64_t>(7.9f * 60));
    EXPECT_EQ(View().HintView(), nullptr);
    W().Step(12);
    ASSERT_NE(View().HintView(), nullptr);
    EXPECT_TRUE(View().IsHintRunning());
    EXPECT_TRUE(View().HintBubble());
    // HideHint(false) ends the copy but keeps the timer: the hint comes back after another 8 s.
    View().HideHint(false);
    EXPECT_EQ(View().HintView(), nullptr);
    EXPECT_FALSE(View().HintBubble());
    EXPECT_FLOAT_EQ(View().HintTargetTime(), 8.0f);
    W().Step(8 * 60 + 2);
    EXPECT_NE(View().HintView(), nullptr);
    // A new game disarms it.
    View().Reload();
    EXPECT_FLOAT_EQ(View().HintTargetTime(), 0.0f);
    EXPECT_EQ(View().HintView(), nullptr);
}

TEST_F(PlayViewHintTest, TheHintTurnsGlidesOntoItsCellAndRestsUntilTheNextFiring) {
    const PlayHintData hint = GameWithHint();
    Board::BlockView* use = View().GetUseBlock();
    const PlayViewManager::HintTurns turns =
        PlayViewManager::TurnsToShow(hint.Rotate, use->Data->RotateDir, use->Data->IsFourDirSymmetry(),
                                     use->Data->IsTwoDirSymmetry());
    View().PlayHint(0.5f);
    Board::BlockView* copy = View().HintView();
    ASSERT_NE(copy, nullptr);
    const size_t pooled = View().BlockPanel->PooledBlockCount();
    EXPECT_NE(copy, use);
    EXPECT_FALSE(copy->gameObject()->activeSelf());  // hidden through the delay
    W().Step(33);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    // Each animated turn takes 0.4 s, then the 1 s move lands the first element on the hint cell.
    W().Step(static_cast<int64_t>(turns.animated * 24 + 62));
    const Engine::Vector3 cell = View().GetCellPos(hint.X, hint.Y);
    EXPECT_LT(Distance(copy->ElementViews.front()->transform()->position(), cell), 0.02f);
    EXPECT_EQ(View().HintBlock()->RotateDir % 4, ((use->Data->RotateDir % 4) + turns.animated +
                                                   (turns.halfFirst ? 2 : 0)) % 4);
    // 3 s after the move started the copy and the bubble hide, and stay for the next firing.
    W().Step(2 * 60 + 10);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_FALSE(View().IsHintRunning());
    EXPECT_EQ(View().HintView(), copy);
    View().PlayHint(0.0f);
    EXPECT_EQ(View().HintView(), copy);  // the same copy, restarted
    EXPECT_TRUE(View().IsHintRunning());
    View().HideHint(true);
    EXPECT_EQ(View().BlockPanel->PooledBlockCount(), pooled + 1);  // the copy's view is back in the panel's pool
}

TEST_F(PlayViewHintTest, NothingShowsWithoutABlockInUseOrAnElimination) {
    W().EmptyGame(7);
    W().Step(30);
    ASSERT_EQ(View().GetUseBlock(), nullptr);
    View().PlayHint(0.0f);  // the timer may fire while the middle slot is empty
    EXPECT_EQ(View().HintView(), nullptr);
    // A block on an empty board eliminates nothing: X -1, no glide off the screen.
    W().NewGame(3);
    W().Step(120);
    ASSERT_NE(View().GetUseBlock(), nullptr);
    for (auto* cell : W().Grid().GetElements([](Data::Play::ElementData*) { return true; })) (void)cell;
    W().Model().FindHint(false, W().Panel().MiddleData.get());
    if (!W().Model().GetHintData().HasElim) {
        View().PlayHint(0.0f);
        EXPECT_EQ(View().HintView(), nullptr);
    }
    // The switch off shows nothing either.
    GameWithHint();
    Data::Settings::SettingsDataManager::Instance->SetHasPlayHint(false);
    View().PlayHint(0.0f);
    EXPECT_EQ(View().HintView(), nullptr);
}

TEST_F(PlayViewHintTest, TheHintsTextAndTurnTables) {
    struct KeyCase {
        bool elim, link;
        int32_t rotateAdd;
        std::string key;
    };
    for (const KeyCase& c : {KeyCase{true, false, 0, "70"}, KeyCase{true, true, 0, "70"}, KeyCase{true, true, 2, "71"},
                             KeyCase{false, true, 0, "68"}, KeyCase{false, true, 1, "69"},
                             KeyCase{false, false, 3, "73"}}) {
        PlayHintData h;
        h.HasElim = c.elim;
        h.HasLink = c.link;
        h.RotateAdd = c.rotateAdd;
        EXPECT_EQ(PlayViewManager::HintTextKey(h), c.key);
    }
    struct TurnCase {
        int32_t rotate, useDir;
        bool four, two;
        int32_t animated;
        bool half;
    };
    for (const TurnCase& c : {TurnCase{5, 1, false, false, 0, false}, TurnCase{3, 0, false, false, 3, false},
                              TurnCase{1, 3, false, false, 2, false}, TurnCase{3, 0, true, false, 0, false},
                              TurnCase{2, 0, false, true, 0, true}, TurnCase{3, 0, false, true, 1, true},
                              TurnCase{1, 0, false, true, 1, false}, TurnCase{-1, 0, false, false, 3, false}}) {
        const auto t = PlayViewManager::TurnsToShow(c.rotate, c.useDir, c.four, c.two);
        EXPECT_EQ(t.animated, c.animated) << c.rotate << " from " << c.useDir;
        EXPECT_EQ(t.halfFirst, c.half) << c.rotate << " from " << c.useDir;
    }
}

TEST_F(PlayViewHintTest, TheComboSoundTable) {
    EXPECT_FALSE(PlayViewManager::ComboSound(-1));
    EXPECT_FALSE(PlayViewManager::ComboSound(0));
    for (int32_t c = 1; c <= 6; ++c) EXPECT_EQ(PlayViewManager::ComboSound(c), 110 + c);
    EXPECT_EQ(PlayViewManager::ComboSound(7), 116);
    EXPECT_EQ(PlayViewManager::ComboSound(40), 116);
}

TEST_F(PlayViewHintTest, OverlappingShakesEndExactlyAtHome) {
    W().NewGame(5);
    W().Step(60);
    Engine::Transform* board = View().GridView->transform();
    const Engine::Vector3 home = board->localPosition();
    View().GridShake(0.3f, 0.15f, 10);
    W().Step(7);
    EXPECT_NE(board->localPosition().y, home.y);
    View().GridShake(0.3f, 0.15f, 10);  // while the first one runs
    W().Step(5);
    View().GridShake(0.3f, 0.15f, 10);
    W().Step(40);
    EXPECT_EQ(board->localPosition(), home);
    ASSERT_TRUE(View().GridHome());
    EXPECT_EQ(*View().GridHome(), home);
}

TEST_F(PlayViewHintTest, ABombScoreCounterReplacesTheOneShown) {
    W().NewGame(5);
    W().Step(60);
    View().PlayBombScorePfx(40, 0, 1, 10);
    const Pfx::PfxInfoRef first = View().BombScoreTip();
    ASSERT_TRUE(first);
    ASSERT_NE(Pfx::PfxManager::Instance->GetEffect(first, true), nullptr);
    View().PlayBombScorePfx(70, 2, 2, 40);
    const Pfx::PfxInfoRef second = View().BombScoreTip();
    EXPECT_FALSE(first == second);
    W().Step(60);
    EXPECT_TRUE(first.IsGone());
    EXPECT_NE(Pfx::PfxManager::Instance->GetEffect(second, true), nullptr);
    // A score tip shows on the default page and ends by itself.
    View().PlayScorePfx(25, 1);
    W().Step(3 * 60);
    EXPECT_EQ(Pfx::PfxManager::Instance->GetEffect(first, false), nullptr);
}

TEST_F(PlayViewHintTest, TheHolderGetsItsOwnCopyOfTheSlotsLightningList) {
    GameWithHint();
    Store::StoreRoot::PlayRecord()->LowScore = true;
    Data::Play::BlockData* middle = W().Panel().MiddleData.get();
    View().FindHintForLightning(nullptr, middle, nullptr, nullptr);
    const auto* list = View().LightElementViews(Data::Play::BlockPos::Middle);
    if (!list) GTEST_SKIP() << "not a low-score or new-user round here";
    const size_t n = list->size();
    View().UpdateForHolder(Data::Play::WaitBlockType::Middle);
    const auto* holder = View().LightElementViews(Data::Play::BlockPos::Holder);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->size(), n);
    // A slot without a list changes nothing; the controller's round ends may have given the left slot one,
    // and then the holder takes a copy of that.
    const auto* left = View().LightElementViews(Data::Play::BlockPos::Left);
    const size_t expected = left ? left->size() : n;
    View().UpdateForHolder(Data::Play::WaitBlockType::Left);
    EXPECT_EQ(View().LightElementViews(Data::Play::BlockPos::Holder)->size(), expected);
    View().HideLightningHint(true);
    EXPECT_TRUE(View().LightElementViews(Data::Play::BlockPos::Middle)->empty());
}

TEST_F(PlayViewHintTest, TheRotateGuideTurnsOnceASecondAndGivesItsCopyBack) {
    W().NewGame(5);
    W().Step(120);
    ASSERT_NE(View().GetUseBlock(), nullptr);
    auto info = Pfx::PfxInfoFactory::Pop("Prefab/Pfx/TipsRotate", {0, 0, 0}, {}, nullptr, 5.0f, 0.0f, -1.0f);
    Pfx::PfxManager::Instance->ShowEffect(info, nullptr, false);
    Engine::GameObject* fx = Pfx::PfxManager::Instance->GetEffect(info, false);
    ASSERT_NE(fx, nullptr);
    auto* guide = fx->GetComponent<Pfx::RotateGuidePfx>();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->Copy(), nullptr);
    // The copy is a panel view, lent out while the guide shows.
    const size_t pooled = View().BlockPanel->PooledBlockCount();
    const int32_t dir = guide->Copy()->RotateDir;
    W().Step(30);
    EXPECT_EQ(guide->Copy()->RotateDir, dir);
    W().Step(31);
    EXPECT_EQ(guide->Copy()->RotateDir, dir + 1);
    W().Step(61);
    EXPECT_EQ(guide->Copy()->RotateDir, dir + 2);
    // Shown again: the old copy goes back to the panel before the new one is taken.
    guide->OnShow(nullptr);
    EXPECT_EQ(View().BlockPanel->PooledBlockCount(), pooled);
    Engine::GameObject::Destroy(fx);
    W().Step(2);
    EXPECT_EQ(View().BlockPanel->PooledBlockCount(), pooled + 1);
    EXPECT_EQ(View().BlockPanel->gameObject()->IsDestroying(), false);
}

}  // namespace
