// The home page: its two modes, the home flag and message, the entry clip behind the loading screen and the
// forced entry, which is heard only while the page is open.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "framework/message/Messager.h"
#include "screens/bindings/HomePanelUI.h"
#include "screens/pages/HomePanelPage.h"
#include "tests/screens/PageFixture.h"

namespace {

using UI::HomePanel::HomePanelPage;

class HomePanelPageTest : public PageFixture {
public:
    // Public because the tests take its address as a member of this class from their own derived
    // classes, which C++ does not allow for a protected member.
    void OnHomeState(bool open) { states.push_back(open); }

protected:
    // Also fills in ui, which is null until the first call, so a test has to open the page through
    // this before it touches a widget.
    HomePanelPage* OpenHome(const UI::PageArgs& args = UI::PageArgs()) {
        HomePanelPage* page = Open<HomePanelPage>(UI::UIType::HomePanel, args);
        ui = page->gameObject()->GetComponent<UI::HomePanelUI>();
        return page;
    }
    UI::HomePanelUI* ui = nullptr;
    std::vector<bool> states;
};

TEST_F(HomePanelPageTest, OpensWithoutTheSlideAndShowsTheSavedBestScore) {
    Store::StoreRoot::Inst->Level->BestScore = 4321;
    HomePanelPage* page = OpenHome();
    EXPECT_FALSE(page->IsShowAnim);
    EXPECT_TRUE(screens->IsInputActive()) << "no slide, so input is never held";
    EXPECT_EQ(ui->PlayScoreText->text(), "4321");
    EXPECT_EQ(ui->PlayTitleText->text(), "Play");
    // The Play button must measure at least 44 pixels each way to be easy to tap.
    const Engine::Vector2 size = PixelSizeOf(ui->PlayBtn.Get());
    EXPECT_GE(size.x, 44.0f);
    EXPECT_GE(size.y, 44.0f);
}

TEST_F(HomePanelPageTest, ModeComesFromTheFirstArgument) {
    // With no argument the page is in start-game mode; only an explicit false turns that off.
    const struct {
        UI::PageArgs args;
        bool startGame;
    } cases[] = {{UI::PageArgs(), true}, {UI::PageArgs(false), false}, {UI::PageArgs(true), true}};
    for (const auto& c : cases) {
        HomePanelPage* page = OpenHome(c.args);
        EXPECT_EQ(page->IsStartGame(), c.startGame);
        screens->ClosePage(UI::UIType::HomePanel);
        StepFrames(1);
    }
}

TEST_F(HomePanelPageTest, PlayClosesThePageAndTheHomeFlagFollows) {
    // Listening starts before the page opens, so the opening is recorded too and the states read
    // true, then false.
    Message::Messager::Add<Message::MessageCmd::OnHomePanelStateChange>(this, &HomePanelPageTest::OnHomeState);
    HomePanelPage* page = OpenHome();
    EXPECT_TRUE(screens->IsOpenHomePanel);
    StepSeconds(0.5f);  // the entry clip
    Click(ui->PlayBtn.Get());
    EXPECT_FALSE(page->IsOpening);
    EXPECT_FALSE(screens->IsOpenHomePanel);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // The messager holds a pointer to this test object, so the listener must go before the object
    // does. The checks above are EXPECTs, so a failed one still reaches this line.
    Message::Messager::Remove<Message::MessageCmd::OnHomePanelStateChange>(this, &HomePanelPageTest::OnHomeState);
}

TEST_F(HomePanelPageTest, EntryClipWaitsForTheLoadingScreen) {
    screens->IsOpenLoading = true;
    OpenHome();
    StepFrames(2);
    EXPECT_FALSE(ui->PanelAnim->isPlaying());
    // No frame is stepped before the next check: ending the loading screen must start the clip
    // within the call itself.
    screens->SetLoadingEnd();
    EXPECT_TRUE(ui->PanelAnim->isPlaying());

    screens->ClosePage(UI::UIType::HomePanel);
    // The entry clip has run out by now, so the one seen playing after the reopening is a new
    // start.
    StepSeconds(1.0f);
    OpenHome();
    EXPECT_TRUE(ui->PanelAnim->isPlaying()) << "the loading screen is gone: the clip plays at once";
}

TEST_F(HomePanelPageTest, ForcedEntryIsHeardOnlyWhileOpen) {
    HomePanelPage* page = OpenHome();
    screens->ClosePage(UI::UIType::HomePanel);
    StepFrames(1);
    Message::Messager::Dispatch<Message::MessageCmd::OnForceEnterGame>();
    EXPECT_FALSE(page->IsOpening);
    // A count of zero shows that the closed page has unsubscribed, not that it hears the message
    // and ignores it.
    EXPECT_EQ(Message::Messager::Count(Message::MessageCmd::OnForceEnterGame), 0);

    // Reading the first opening's pointer relies on the page object being reused; the home flag
    // checked last does not depend on that.
    OpenHome();
    Message::Messager::Dispatch<Message::MessageCmd::OnForceEnterGame>();
    EXPECT_FALSE(page->IsOpening) << "forced entry closes the page";
    EXPECT_FALSE(screens->IsOpenHomePanel);
}

}  // namespace
