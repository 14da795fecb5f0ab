// The idle placement hint as the controller arms it in play: the real start-up, the real board views at 540x960,
// no call of the play view's hint operations by the test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/data/GuideDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/SettingsDataManager.h"
#include "control/handlers/CommonHandler.h"
#include "control/handlers/PropsHandler.h"
#include "engine/core/Screen.h"
#include "engine/scene/Transform.h"
#include "framework/config/ConfTimeOutHint.h"
#include "framework/store/AnalyzeData.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/PlayViewManager.h"
#include "screens/bindings/HomePanelUI.h"
#include "screens/core/UIManager.h"
#include "screens/pages/HomePanelPage.h"
#include "tests/fixtures/ControllerFixture.h"

namespace {

using Board::PlayViewManager;

class IdleHintIntegrationTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        Launch();
        // The switch is off after every start; the settings page turns it on.
        ASSERT_TRUE(Logic::CommonHandler::DoClickPlayHintSetting());
        // The hints shown once after the drag lesson are used up: here only the idle timer shows one.
        ASSERT_NE(Data::Guide::GuideDataManager::Instance, nullptr);
        Data::Guide::GuideDataManager::Instance->SetShowHintAfterDragGuide(0);
    }
    static PlayViewManager& View() { return *PlayViewManager::Instance; }
    // The best placement of the block in use, as the hint searches it.
    static Data::Play::PlayHintData UseBlockHint() {
        Data::Play::BlockData* middle = Model().BlockPanel->MiddleData.get();
        if (!middle) return {};
        Model().FindHint(false, middle);
        return Model().GetHintData();
    }
    static float IdleTime() { return static_cast<float>(Config::ConfTimeOutHint::Get(1)->TimeOut); }
    // A game started from the first seed whose opening deal has a block in use that clears a group; its hint.
    Data::Play::PlayHintData StartWithAClearingBlock() {
        Data::Play::PlayHintData hint;
        for (int32_t seed = 1; seed < 60 && !hint.HasElim; ++seed) {
            Logic().StartGame(true, Logic::StartGameFrom::HomePage, seed);
            EXPECT_TRUE(WaitReady()) << "seed " << seed;
            hint = UseBlockHint();
            if (!hint.HasElim) Logic().Reload();
        }
        EXPECT_TRUE(hint.HasElim) << "some opening deal can clear a group";
        return hint;
    }
};

TEST_F(IdleHintIntegrationTest, AStartedGameLeftAloneShowsTheHintAfterTheIdleTime) {
    const Data::Play::PlayHintData hint = StartWithAClearingBlock();
    ASSERT_TRUE(hint.HasElim);
    ASSERT_EQ(Level().CurLevel(), 1);
    ASSERT_FLOAT_EQ(View().HintTargetTime(), IdleTime()) << "the opening turn's end armed the timer";
    const int32_t timeOuts = Store::StoreRoot::Inst->Analyze->CurLvTimeOutRound;

    // Nothing shows before the idle time.
    StepFrames(static_cast<int64_t>(std::lround((IdleTime() - 0.5f) * 60.0f)));
    EXPECT_EQ(View().HintView(), nullptr);

    // The idle time, the turns (0.4 s each) and the 1 s glide.
    Board::BlockView* use = View().GetUseBlock();
    ASSERT_NE(use, nullptr);
    const auto turns = PlayViewManager::TurnsToShow(hint.Rotate, use->Data->RotateDir, use->Data->IsFourDirSymmetry(),
                                                    use->Data->IsTwoDirSymmetry());
    StepFrames(static_cast<int64_t>(std::lround((0.5f + 0.4f * static_cast<float>(turns.animated) + 1.1f) * 60.0f)));
    Board::BlockView* copy = View().HintView();
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->gameObject()->activeInHierarchy());
    const Engine::Vector3 cell = View().GetCellPos(hint.X, hint.Y);
    const Engine::Vector3 first = copy->ElementViews.front()->transform()->position();
    EXPECT_NEAR(first.x, cell.x, 0.02f);
    EXPECT_NEAR(first.y, cell.y, 0.02f);
    EXPECT_EQ(Store::StoreRoot::Inst->Analyze->CurLvTimeOutRound, timeOuts + 1)
        << "the time-out reached the controller";
}

TEST_F(IdleHintIntegrationTest, APlacementDisarmsTheTimerTheRoundEndArmsItAgainAndGameOverDisarmsIt) {
    Logic().StartGame(true, Logic::StartGameFrom::HomePage, 4711);
    ASSERT_TRUE(WaitReady());
    ASSERT_GT(View().HintTargetTime(), 0.0f);
    StepFrames(60);
    ASSERT_GT(View().HintTimer(), 0.5f);
    ASSERT_TRUE(PlaceLowest());
    EXPECT_EQ(View().HintTargetTime(), 0.0f) << "the placement hides the hint and stops its timer";
    RunTurn();
    EXPECT_FLOAT_EQ(View().HintTargetTime(), IdleTime());
    EXPECT_LT(View().HintTimer(), 0.1f) << "the new round counts from its end";

    // A prop button pressed while a turn runs: that round's end leaves the timer off until props mode ends.
    ASSERT_TRUE(PlaceLowest());
    Data::Props::PropsDataManager::Instance->IsUsingProps = true;
    RunTurn();
    EXPECT_EQ(View().HintTargetTime(), 0.0f);
    Handlers::PropsHandler::DoCancelProps();
    EXPECT_FLOAT_EQ(View().HintTargetTime(), IdleTime());

    // A covering page stops the timer; closing it starts it again.
    Logic::CommonHandler::DoOpenOcclusionUI();
    EXPECT_EQ(View().HintTargetTime(), 0.0f);
    Logic::CommonHandler::DoCloseOcclusionUI();
    EXPECT_FLOAT_EQ(View().HintTargetTime(), IdleTime());

    // Game over stops it, and a covering page closing over the lost game does not start it.
    Logic().OnPlayGameEnd();
    EXPECT_EQ(View().HintTargetTime(), 0.0f);
    Logic::CommonHandler::DoCloseOcclusionUI();
    EXPECT_EQ(View().HintTargetTime(), 0.0f);
    // The switch turned off stops it as well; on again, it counts from now.
    Logic::CommonHandler::DoClickPlayHintSetting();
    EXPECT_EQ(View().HintTargetTime(), 0.0f);
    Logic::CommonHandler::DoClickPlayHintSetting();
    EXPECT_FLOAT_EQ(View().HintTargetTime(), IdleTime());
    // A revive counts the idle time afresh.
    View().HideHint(true);
    Logic().Revive();
    EXPECT_FLOAT_EQ(View().HintTargetTime(), IdleTime());
}

TEST_F(IdleHintIntegrationTest, TheDeveloperButtonShowsTheHintAtOnce) {
    ASSERT_TRUE(StartWithAClearingBlock().HasElim);
    EXPECT_EQ(View().HintView(), nullptr);
    Logic::CommonHandler::DoFindBestHint();
    ASSERT_NE(View().HintView(), nullptr);
    EXPECT_TRUE(View().IsHintRunning());
}

TEST_F(IdleHintIntegrationTest, TheHomePageBackToTheGameArmsTheTimerWithoutTouchingTheGame) {
    Logic().StartGame(true, Logic::StartGameFrom::HomePage, 4711);
    ASSERT_TRUE(WaitReady());
    // The settings page's home button: the hint goes, the home page opens in resume mode.
    View().HideHint(true);
    UI::UIManager& screens = *UI::UIManager::Instance;
    // Start-up left the home page of a returning player up; the test started its game behind it.
    screens.ClosePage(UI::UIType::HomePanel);
    StepFrames(60);
    screens.OpenPage(UI::UIType::HomePanel, UI::PageArgs(false));
    StepFrames(60);
    auto* home = screens.GetPage<UI::HomePanel::HomePanelPage>(UI::UIType::HomePanel);
    ASSERT_NE(home, nullptr);
    ASSERT_FALSE(home->IsStartGame());
    UI::HomePanelUI* ui = home->gameObject()->GetComponent<UI::HomePanelUI>();
    ASSERT_TRUE(ui && ui->PlayBtn);
    const std::string game = State();
    ui->PlayBtn->onClick().Invoke();
    EXPECT_FLOAT_EQ(View().HintTargetTime(), IdleTime());
    EXPECT_EQ(View().HintView(), nullptr) << "no hint at once";
    EXPECT_EQ(State(), game);
}

}  // namespace
