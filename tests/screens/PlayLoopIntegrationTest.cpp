// The whole loop a returning player goes through on the real start-up: the home page's Play deals a game, the
// end page's replay restarts it at once, and its main-page button takes the player back to the home page, from
// where Play starts the next game.
#include <gtest/gtest.h>

#include "control/controller/LogicManager.h"
#include "control/data/GameDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/message/Messager.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/PlayDataManager.h"
#include "screens/bindings/GameFailUI.h"
#include "screens/bindings/HomePanelUI.h"
#include "screens/core/UIManager.h"
#include "screens/pages/GameFailPage.h"
#include "screens/pages/HomePanelPage.h"
#include "tests/fixtures/PlayPagesFixture.h"

namespace {

int replays = 0;
void OnPlayReplay(int32_t) { ++replays; }

// Starts on the home page of a returning player (the drag lesson done).
class PlayLoopIntegrationTest : public PlayPagesFixture {
protected:
    void SetUp() override {
        PlayPagesFixture::SetUp();
        ASSERT_NE(Logic::LogicManager::Instance, nullptr);
        replays = 0;
        Message::Messager::Add(Message::MessageCmd::OnPlayReplay, &OnPlayReplay);
    }
    void TearDown() override {
        Message::Messager::Remove(Message::MessageCmd::OnPlayReplay, &OnPlayReplay);
        PlayPagesFixture::TearDown();
    }

    static UI::UIManager& Screens() { return *UI::UIManager::Instance; }
    static Logic::LogicManager& Logic() { return *Logic::LogicManager::Instance; }
    static bool PanelDealt() {
        const auto* model = Data::Play::PlayDataManager::Instance;
        return model && model->BlockPanel && model->BlockPanel->PreBlockCanUse() &&
               model->BlockPanel->UseBlockCanUse() && model->BlockPanel->NextBlockCanUse();
    }
    static void Click(const Engine::Ref<Engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->IsInteractable());
        button->onClick().Invoke();
    }
    void ClickPlay() {
        auto* home = Screens().GetPage<UI::HomePanel::HomePanelPage>(UI::UIType::HomePanel);
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(home->IsOpening);
        Click(home->gameObject()->GetComponent<UI::HomePanelUI>()->PlayBtn);
        Seconds(1.0f);
    }
    // Opens the fail page the way game over does and waits for its entry clip, which holds its buttons back.
    UI::GameFailUI* OpenFailPage() {
        Screens().OpenPage(UI::UIType::GameFail);
        Seconds(4.0f);
        auto* page = Screens().GetPage<UI::GameEnd::GameFailPage>(UI::UIType::GameFail);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        EXPECT_TRUE(page->IsOpening);
        return page->gameObject()->GetComponent<UI::GameFailUI>();
    }
    static bool FailPageOpen() {
        auto* page = Screens().GetPage<UI::GameEnd::GameFailPage>(UI::UIType::GameFail);
        return page && page->IsOpening;
    }

};

TEST_F(PlayLoopIntegrationTest, PlayReplayAndHomeRunTheGameLoop) {
    ASSERT_TRUE(Screens().IsOpenHomePanel);
    EXPECT_TRUE(Logic().IsForbidden(Logic::ForbidReason::OutGame) || !Logic().CanSave()) << "no game before Play";

    ClickPlay();
    EXPECT_FALSE(Screens().IsOpenHomePanel);
    EXPECT_TRUE(PanelDealt()) << "Play deals the three waiting blocks";
    EXPECT_TRUE(Logic().CanSave());
    EXPECT_FALSE(Logic().IsForbidden(Logic::ForbidReason::OutGame));
    EXPECT_TRUE(Logic().IsTimerRunning());

    // Replay from the end page: the game is ended and a new one dealt at once, without the home page.
    UI::GameFailUI* fail = OpenFailPage();
    ASSERT_NE(fail, nullptr);
    Click(fail->ResetBtnBtn);
    Seconds(3.0f);
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(FailPageOpen());
    EXPECT_FALSE(Screens().IsOpenHomePanel);
    EXPECT_TRUE(PanelDealt());
    EXPECT_FALSE(Data::Game::GameDataManager::Instance->IsFailState()) << "the new game is not over";
    EXPECT_FALSE(Logic().IsForbidden(Logic::ForbidReason::OutGame));
    EXPECT_EQ(Logic().From(), Logic::StartGameFrom::GameFailPage);

    // Home from the end page: the game is put away and the home page comes up in start-game mode.
    fail = OpenFailPage();
    ASSERT_NE(fail, nullptr);
    Click(fail->MainPageBtnBtn);
    Seconds(1.0f);
    EXPECT_FALSE(FailPageOpen());
    EXPECT_TRUE(Screens().IsOpenHomePanel);
    EXPECT_TRUE(Logic().IsForbidden(Logic::ForbidReason::OutGame)) << "no play until the next game starts";
    auto* home = Screens().GetPage<UI::HomePanel::HomePanelPage>(UI::UIType::HomePanel);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsStartGame());

    ClickPlay();
    EXPECT_FALSE(Screens().IsOpenHomePanel);
    EXPECT_TRUE(PanelDealt());
    EXPECT_FALSE(Logic().IsForbidden(Logic::ForbidReason::OutGame));
    EXPECT_EQ(replays, 1);
}

}  // namespace
