// The bar, the home page and the level-up page as a player sees them at 540×960.
#include <gtest/gtest.h>

#include "screens/bindings/LevelUpUI.h"
#include "screens/pages/HomePanelPage.h"
#include "screens/pages/LevelUpPage.h"
#include "screens/pages/TopPanelPage.h"
#include "tests/screens/PageFixture.h"

namespace {

// Each test opens its pages, lets frames run for a fixed time and takes one named shot; the test
// bodies assert nothing themselves.
class HomeScreenshot : public PageFixture {};

TEST_F(HomeScreenshot, HomePageUnderTheBar) {
    // The score is in the store before the page opens, so it is already there if the page reads it
    // while opening.
    Store::StoreRoot::Inst->Level->BestScore = 12480;
    Open<UI::HomePanel::HomePanelPage>(UI::UIType::HomePanel);
    Open<UI::TopPanel::TopPanelPage>(UI::UIType::TopPanel);
    StepSeconds(1.0f);
    Shot("HomePage");
}

TEST_F(HomeScreenshot, LevelUpPageAfterItsClip) {
    Open<UI::TopPanel::TopPanelPage>(UI::UIType::TopPanel);
    screens->SetHomePanelOpen(false);
    Open<UI::LevelUp::LevelUpPage>(UI::UIType::LevelUp, UI::PageArgs(4));
    StepSeconds(1.2f);
    Shot("LevelUpPage");
}

}  // namespace
