// The end-of-game pages and the message dialogs as a player sees them at 540×960.
#include <gtest/gtest.h>

#include "framework/util/LocaleExtension.h"
#include "screens/pages/GameBestPage.h"
#include "screens/pages/GameFailPage.h"
#include "screens/pages/TopPanelPage.h"
#include "tests/screens/PageFixture.h"

namespace {

// The fixture keeps the top bar open and marks the home page closed, so the pages are pictured as
// they appear during play.
class GameEndScreenshot : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Open<UI::TopPanel::TopPanelPage>(UI::UIType::TopPanel);
        screens->SetHomePanelOpen(false);
    }
};

// Both scores are set before the page opens, so its count-up runs to them. 2500 of 10000 is a
// quarter, a share of 25.0%, and two seconds let the count finish before the picture.
TEST_F(GameEndScreenshot, FailPageAfterItsCountUp) {
    Store::StoreRoot::Inst->Level->CurScore = 2500;
    Store::StoreRoot::Inst->Level->BestScore = 10000;
    screens->OpenPage(UI::UIType::GameFail);
    StepSeconds(2.0f);
    Shot("GameFailPage");
}

// The score equals the best score here. The page is opened directly, so nothing in this test
// chooses between the two end pages.
TEST_F(GameEndScreenshot, BestPageAfterItsCountUp) {
    Store::StoreRoot::Inst->Level->CurScore = 12480;
    Store::StoreRoot::Inst->Level->BestScore = 12480;
    screens->OpenPage(UI::UIType::GameBestFail);
    StepSeconds(2.0f);
    Shot("GameBestPage");
}

// The dialogs share one screen, so each but the last is closed and given half a second to leave
// before the next opens.
TEST_F(GameEndScreenshot, Dialogs) {
    screens->ShowMessage(Utils::LocaleExtension::Translate("30"), nullptr, nullptr, true, "20");
    StepSeconds(0.6f);
    Shot("MessagePage");
    screens->ClosePage(UI::UIType::Message);
    StepSeconds(0.5f);
    screens->ShowAnimationMessage("The hammer breaks one piece on the board.", nullptr, nullptr, true,
                                  "Prefab/Pfx/GuideAniHammer", "20", "");
    StepSeconds(1.0f);
    Shot("MessageAnimationPage");
    screens->ClosePage(UI::UIType::MessageAnim);
    StepSeconds(0.5f);
    screens->ShowQuestionMessage("Have you played block puzzles before?", nullptr, nullptr, false, "", "811", "812");
    StepSeconds(0.6f);
    Shot("QuestionMessagePage");
    screens->ClosePage(UI::UIType::QuestionMessage);
    StepSeconds(0.5f);
    // This dialog goes through OpenPage with its arguments built by hand, with typed empty
    // callbacks where the Show calls take nullptr.
    screens->OpenPage(UI::UIType::MessageIcon, UI::PageArgs("You found a gift!", UI::PageArgs::Callback{}, UI::PageArgs::Callback{}, false, "", ""));
    StepSeconds(0.6f);
    Shot("MessageIconPage");
}

}  // namespace
