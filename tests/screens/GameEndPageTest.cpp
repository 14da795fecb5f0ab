// The end-of-game pages: the fail page's progress table, the best page's count-up, the buttons during the entry
// clip, the pointer, the show and hide messages, a second opening after an early close, and double clicks.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "framework/message/Messager.h"
#include "screens/bindings/GameBestUI.h"
#include "screens/bindings/GameFailUI.h"
#include "screens/pages/GameBestPage.h"
#include "screens/pages/GameFailPage.h"
#include "screens/pages/HomePanelPage.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/screens/PageFixture.h"

namespace {

using UI::GameEnd::GameBestPage;
using UI::GameEnd::GameFailPage;

// Opens the two pages over scores written to the store and keeps the binding of the latest opening
// of each, through which the tests read texts, buttons and sizes.
class GameEndPageTest : public PageFixture {
public:
    // The two handlers are public because the test bodies are derived classes that take their
    // addresses through the fixture's name, which protected access would not allow.
    void OnShow(int32_t order) { shows.push_back(order); }
    void OnHide() { ++hides; }

protected:
    // Called before a page is opened in every test here, so that the opening already finds these
    // values.
    void Scores(int32_t cur, int32_t best) {
        Store::StoreRoot::Inst->Level->CurScore = cur;
        Store::StoreRoot::Inst->Level->BestScore = best;
    }
    GameFailPage* OpenFail() {
        auto* page = Open<GameFailPage>(UI::UIType::GameFail);
        fail = page->gameObject()->GetComponent<UI::GameFailUI>();
        return page;
    }
    GameBestPage* OpenBest() {
        auto* page = Open<GameBestPage>(UI::UIType::GameBestFail);
        best = page->gameObject()->GetComponent<UI::GameBestUI>();
        return page;
    }
    // Reads through the fail binding, so OpenFail must have run first. BarWidth has the same
    // precondition.
    float ClipLength() const {
        return fail->ContentAnim->GetLength(GameFailPage::EntryClip);
    }
    float BarWidth() const { return fail->ProgressTrans->sizeDelta().x; }

    // Both stay null until the matching open helper has run, and are fetched again at each
    // opening.
    UI::GameFailUI* fail = nullptr;
    UI::GameBestUI* best = nullptr;
    std::vector<int32_t> shows;
    int hides = 0;
};

TEST_F(GameEndPageTest, FailPageProgressTable) {
    EXPECT_EQ(GameFailPage::ProText(5, 10000), "0.1%");
    // A share above zero keeps one decimal, even when it is round, while the zero cases below give
    // a bare "0%". A best score of zero also gives "0%", so there is no division by it.
    EXPECT_EQ(GameFailPage::ProText(2500, 10000), "25.0%");
    EXPECT_EQ(GameFailPage::ProText(0, 10000), "0%");
    EXPECT_EQ(GameFailPage::ProText(300, 0), "0%");
    EXPECT_EQ(GameFailPage::ProText(1, 3), "33.3%");
    EXPECT_EQ(GameFailPage::ProText(12000, 10000), "120.0%") << "past the best the bar passes its background";

    Scores(5, 10000);
    GameFailPage* page = OpenFail();
    EXPECT_GT(page->ProMin(), 0.0f);
    // The bar's shortest width equals its own height, and its full width is that of the
    // background.
    EXPECT_FLOAT_EQ(page->ProMin(), fail->ProgressTrans->rect().height);
    EXPECT_FLOAT_EQ(page->ProMax(), fail->ProgressBgTrans->rect().width);
    EXPECT_EQ(fail->ProTextText->text(), "0.1%");
    // 5 of 10000 is 0.05 percent, too little to widen the bar beyond its minimum.
    EXPECT_FLOAT_EQ(BarWidth(), page->ProMin());
    StepSeconds(2.0f);
    EXPECT_EQ(fail->ScoreText->text(), "5") << "no count-up for a sliver";
    screens->ClosePage(UI::UIType::GameFail);
    StepSeconds(0.5f);

    Scores(0, 10000);
    OpenFail();
    EXPECT_EQ(fail->ProTextText->text(), "0%");
    // The pointer from the first opening is still used here, which relies on the screen manager
    // reusing the page object.
    EXPECT_FLOAT_EQ(BarWidth(), page->ProMin());
    EXPECT_EQ(fail->ScoreText->text(), "0");
}

TEST_F(GameEndPageTest, FailPageRunsUpToAQuarterInOneAndAHalfSeconds) {
    Scores(2500, 10000);
    GameFailPage* page = OpenFail();
    EXPECT_EQ(fail->ScoreText->text(), "0");
    EXPECT_EQ(fail->BestScoreText->text(), "10000");
    StepSeconds(0.75f);
    const int32_t mid = page->Score();
    // Half of the 1.5 seconds has passed, so a linear count would stand at 1250. The upper bound
    // shows that the count has not finished yet.
    EXPECT_GT(mid, 1250) << "the default ease runs ahead of a straight line";
    EXPECT_LT(mid, 2500);
    EXPECT_EQ(fail->ScoreText->text(), std::to_string(mid));
    // Brings the total to 1.55 seconds, just past the end of the count.
    StepSeconds(0.8f);
    EXPECT_EQ(page->Score(), 2500);
    EXPECT_EQ(fail->ScoreText->text(), "2500");
    EXPECT_EQ(fail->ProTextText->text(), "25.0%");
    // The bar grows from its minimum, not from zero. With a minimum of 20 and a maximum of 420,
    // for example, a quarter would give 20 + 0.25 * 400 = 120.
    EXPECT_NEAR(BarWidth(), page->ProMin() + 0.25f * (page->ProMax() - page->ProMin()), 0.01f);
}

TEST_F(GameEndPageTest, BestPageCountsUpToTheBestScore) {
    Scores(3000, 3000);
    GameBestPage* page = OpenBest();
    EXPECT_EQ(best->ScoreText->text(), "0");
    // The best score stands in full from the start, and only the current score counts up, even
    // though the two are equal here.
    EXPECT_EQ(best->BestScoreText->text(), "3000");
    EXPECT_EQ(best->TitleText->text(), "New Best!");
    StepSeconds(0.75f);
    EXPECT_GT(page->Score(), 0);
    EXPECT_LT(page->Score(), 3000);
    StepSeconds(0.8f);
    EXPECT_EQ(best->ScoreText->text(), "3000");
}

TEST_F(GameEndPageTest, ButtonsAreDeadDuringTheEntryClipExceptTheSecondReplay) {
    Scores(100, 1000);
    GameFailPage* page = OpenFail();
    EXPECT_EQ(fail->TitleText->text(), "Game Over");
    EXPECT_EQ(fail->ResetTextText->text(), "Play Again");
    EXPECT_EQ(fail->MainPageTextText->text(), "Home");
    EXPECT_EQ(fail->ReviveTextText->text(), "") << "emptied at every opening";
    EXPECT_TRUE(page->IsEntryRunning());
    EXPECT_FALSE(fail->ResetBtnBtn->enabled());
    EXPECT_FALSE(fail->MainPageBtnBtn->enabled());
    EXPECT_FALSE(fail->ReviveBtnBtn->enabled());
    EXPECT_TRUE(fail->ResetFirstBtnBtn->enabled());
    EXPECT_FALSE(fail->PressPfxGo->activeSelf());
    EXPECT_FALSE(fail->TipTextGo->activeSelf()) << "revive is locked";

    // The small margin carries the time past the end of the clip, where the remaining buttons and
    // the press effect come on.
    StepSeconds(ClipLength() + 0.05f);
    EXPECT_FALSE(page->IsEntryRunning());
    EXPECT_TRUE(fail->ResetBtnBtn->enabled());
    EXPECT_TRUE(fail->MainPageBtnBtn->enabled());
    EXPECT_TRUE(fail->ReviveBtnBtn->enabled());
    // Being enabled and being interactable are separate states: the clip's end switches on the
    // first, and the second stays off.
    EXPECT_FALSE(fail->ReviveBtnBtn->interactable()) << "the revive button never reacts";
    EXPECT_TRUE(fail->PressPfxGo->activeSelf());
    EXPECT_TRUE(fail->PressPfxAnim->isPlaying());
    // The effect sits on the replay button, so moving one in the layout means moving the other.
    EXPECT_EQ(fail->PressPfxTrans->anchoredPosition(), fail->ResetBtnTrans->anchoredPosition());
    for (const Engine::Button* b : {fail->ResetBtnBtn.Get(), fail->MainPageBtnBtn.Get(), fail->ResetFirstBtnBtn.Get()}) {
        const Engine::Vector2 size = PixelSizeOf(b);
        EXPECT_GE(size.x, 44.0f) << b->gameObject()->name();
        EXPECT_GE(size.y, 44.0f) << b->gameObject()->name();
    }
}

TEST_F(GameEndPageTest, TheSecondReplayActsDuringTheClip) {
    Scores(100, 1000);
    GameFailPage* page = OpenFail();
    StepSeconds(0.4f);  // the slide-in, then still inside the clip
    ASSERT_TRUE(page->IsEntryRunning());
    Click(fail->ResetFirstBtnBtn.Get());
    EXPECT_TRUE(page->IsClosing());
    // The other replay button is pressed while the page is already closing. The page must still
    // end up closed.
    Click(fail->ResetBtnBtn.Get());
    StepSeconds(0.5f);
    EXPECT_FALSE(page->IsOpening);
}

TEST_F(GameEndPageTest, AnEarlyCloseLeavesNothingToWakeTheNextOpening) {
    Scores(100, 1000);
    GameFailPage* page = OpenFail();
    // Taken while the first opening's binding is at hand, as the waiting time below is worked out
    // from it.
    const float clip = ClipLength();
    StepSeconds(0.1f);
    screens->ClosePage(UI::UIType::GameFail);
    StepSeconds(0.3f);
    ASSERT_FALSE(page->IsOpening);
    OpenFail();
    // The first opening's routine would have woken the buttons now.
    StepSeconds(clip - 0.4f + 0.1f);
    // This is the clip length plus 0.1 seconds after the first opening, but the clip length minus
    // 0.3 after the second, which began 0.4 seconds later. Buttons that are live here would have
    // been woken by the first opening.
    EXPECT_FALSE(fail->ResetBtnBtn->enabled());
    EXPECT_TRUE(page->IsEntryRunning());
    // Takes the second opening to 0.1 seconds past its own clip, so its own routine must now have
    // run.
    StepSeconds(0.4f);
    EXPECT_TRUE(fail->ResetBtnBtn->enabled());
}

TEST_F(GameEndPageTest, ShowAndHideMessagesCarryTheOrder) {
    // Both pages report to the same two handlers, so the shows are told apart by their order value
    // and the hides are a running total.
    Message::Messager::Add<Message::MessageCmd::OnGameFailShow>(this, &GameEndPageTest::OnShow);
    Message::Messager::Add<Message::MessageCmd::OnGameFailHide>(this, &GameEndPageTest::OnHide);
    Message::Messager::Add<Message::MessageCmd::OnGameBestFailShow>(this, &GameEndPageTest::OnShow);
    Message::Messager::Add<Message::MessageCmd::OnGameBestFailHide>(this, &GameEndPageTest::OnHide);
    Scores(10, 100);
    OpenFail();
    OpenBest();
    // The page opened second gets the higher order, 5 above the first.
    EXPECT_EQ(shows, (std::vector<int32_t>{400, 405}));
    screens->ClosePage(UI::UIType::GameFail);
    EXPECT_EQ(hides, 0) << "sent when the closing has finished";
    StepSeconds(0.5f);
    EXPECT_EQ(hides, 1);
    screens->ClosePage(UI::UIType::GameBestFail);
    StepSeconds(0.5f);
    EXPECT_EQ(hides, 2);
    // The registrations point at this fixture and must be gone before it is destroyed. The checks
    // above are all non-fatal, so a failing one does not skip the removal.
    Message::Messager::Remove<Message::MessageCmd::OnGameFailShow>(this, &GameEndPageTest::OnShow);
    Message::Messager::Remove<Message::MessageCmd::OnGameFailHide>(this, &GameEndPageTest::OnHide);
    Message::Messager::Remove<Message::MessageCmd::OnGameBestFailShow>(this, &GameEndPageTest::OnShow);
    Message::Messager::Remove<Message::MessageCmd::OnGameBestFailHide>(this, &GameEndPageTest::OnHide);
}

TEST_F(GameEndPageTest, MainPageOpensTheHomePageOnceUnderADoubleClick) {
    Scores(100, 1000);
    GameBestPage* page = OpenBest();
    StepSeconds(1.5f);
    // Capturing starts after the best page has opened, so only messages from the presses onwards
    // count.
    LogCapture log;
    // Two presses before the page has finished closing.
    best->MainPageBtnBtn->onClick().Invoke();
    best->MainPageBtnBtn->onClick().Invoke();
    auto* home = screens->GetPage<UI::HomePanel::HomePanelPage>(UI::UIType::HomePanel);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsOpening);
    EXPECT_TRUE(home->IsStartGame()) << "opened without arguments: Play starts a game";
    // A second press that tried to open the home page again would leave this message in the log.
    EXPECT_FALSE(log.Contains("Page is opening")) << "one opening only";
    StepSeconds(0.5f);
    EXPECT_FALSE(page->IsOpening);
}

}  // namespace
