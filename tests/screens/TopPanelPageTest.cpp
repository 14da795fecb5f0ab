// The top bar: the coin count-up, the button gates, the settings arguments, the shop entry and the bar's order
// against the home page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/data/ShopDataManager.h"
#include "engine/render/Canvas.h"
#include "framework/message/Messager.h"
#include "presentation/effects/PropsChangeDes.h"
#include "screens/bindings/TopPanelUI.h"
#include "screens/pages/HomePanelPage.h"
#include "screens/pages/TopPanelPage.h"
#include "tests/screens/PageFixture.h"

namespace {

using UI::TopPanel::TopPanelPage;

class TopPanelPageTest : public PageFixture {
protected:
    // Filled in the constructor because googletest constructs the fixture before calling SetUp, so
    // the list is ready when PageFixture::SetUp runs.
    TopPanelPageTest() {
        standIns = {{UI::UIType::Settings, "SettingsUI"}, {UI::UIType::GameShop, "GameShopUI"},
                    {UI::UIType::Help, "HelperUI"}};
    }
    void SetUp() override {
        PageFixture::SetUp();
        bar = Open<TopPanelPage>(UI::UIType::TopPanel);
        ASSERT_NE(bar, nullptr);
        ui = bar->gameObject()->GetComponent<UI::TopPanelUI>();
        StepSeconds(0.5f);  // the bar's slide-in
    }
    std::string CoinText() const { return ui->CoinNumText->text(); }
    // The coin texts seen frame by frame for seconds, each change once.
    std::vector<std::string> WatchCoinText(float seconds) {
        // Samples once per frame at 60 frames a second, so 1.5 s means 90 samples. Only
        // neighbouring repeats are merged: the first entry is the text after the first frame, and
        // a value that came back later would be listed again.
        std::vector<std::string> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            StepFrames(1);
            if (seen.empty() || seen.back() != CoinText()) seen.push_back(CoinText());
        }
        return seen;
    }
    int Openings(UI::UIType type) { return StandIn(type)->openings; }
    void CloseStandIns() {
        // The extra frame lets the closing be processed before the next click.
        for (UI::UIType t : {UI::UIType::Settings, UI::UIType::GameShop, UI::UIType::Help}) screens->ClosePage(t);
        StepFrames(1);
    }

    TopPanelPage* bar = nullptr;
    UI::TopPanelUI* ui = nullptr;
};

TEST_F(TopPanelPageTest, FlyingCoinCountsAndTheTextAtEachArrival) {
    // The pairs sit on the edges of the bands: nothing for zero or a loss, one coin each up to 5,
    // then 5 coins up to 10, 10 coins up to 50, and 20 from 51.
    EXPECT_EQ(TopPanelPage::CoinFlyCount(-30), 0);
    EXPECT_EQ(TopPanelPage::CoinFlyCount(0), 0);
    EXPECT_EQ(TopPanelPage::CoinFlyCount(4), 4);
    EXPECT_EQ(TopPanelPage::CoinFlyCount(5), 5);
    EXPECT_EQ(TopPanelPage::CoinFlyCount(10), 5);
    EXPECT_EQ(TopPanelPage::CoinFlyCount(11), 10);
    EXPECT_EQ(TopPanelPage::CoinFlyCount(50), 10);
    EXPECT_EQ(TopPanelPage::CoinFlyCount(51), 20);

    struct Case {
        int32_t num;
        bool fromBoard;
        std::vector<int32_t> texts;  // after start, one per arrival
    };
    // A gain of 100 flies 20 coins, so each arrival adds 5.
    std::vector<int32_t> hundred;
    for (int k = 1; k <= 20; ++k) hundred.push_back(k * 5);
    // After coin k of n the text has grown by num * k / n, rounded down. For 7 with 5 coins that
    // is 1.4, 2.8, 4.2, 5.6 and 7, shown as 1, 2, 4, 5 and 7.
    const Case cases[] = {
        {3, true, {1, 2, 3}},
        {7, false, {1, 2, 4, 5, 7}},
        {100, false, hundred},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        const int32_t start = 200;
        const Pfx::PropsChangeDes des(Config::PropsType::Coin, start, start + c.num, Pfx::PropsChangeReason::Normal);
        if (c.fromBoard)
            Message::Messager::Dispatch<Message::MessageCmd::OnPropsChangeFromGrid>(des, Engine::Vector3(1, -2, 0));
        else
            Message::Messager::Dispatch<Message::MessageCmd::OnPropsCountChange>(des);
        // Written after the dispatch so that each case starts from 200, whatever the previous one
        // left. The text holds for the first second of flight, which is why the start value leads
        // the expected list.
        ui->CoinNumText->SetText(std::to_string(start));
        std::vector<std::string> expected = {std::to_string(start)};
        for (int32_t t : c.texts) expected.push_back(std::to_string(start + t));
        // The first coin lands after its 1 s flight, the last 50 ms per coin later.
        EXPECT_EQ(WatchCoinText(1.0f + 0.05f * static_cast<float>(c.texts.size()) + 0.5f), expected);
    }
}

TEST_F(TopPanelPageTest, ALossShowsAtOnceWithoutCoins) {
    ui->CoinNumText->SetText("500");
    Message::Messager::Dispatch<Message::MessageCmd::OnPropsCountChange>(
        Pfx::PropsChangeDes(Config::PropsType::Coin, 500, 470, Pfx::PropsChangeReason::Normal));
    // Read without stepping a frame, so the new total must be written inside the dispatch itself.
    // The two-second watch then shows that no late coin arrival changes it.
    EXPECT_EQ(CoinText(), "470");
    EXPECT_EQ(WatchCoinText(2.0f), std::vector<std::string>{"470"});
}

TEST_F(TopPanelPageTest, OtherPropsLeaveTheBarAndLifeWritesTheHiddenHeart) {
    ui->CoinNumText->SetText("100");
    for (Config::PropsType t : {Config::PropsType::Hammer, Config::PropsType::Dye, Config::PropsType::ElimGroup})
        Message::Messager::Dispatch<Message::MessageCmd::OnPropsCountChange>(
            Pfx::PropsChangeDes(t, 1, 9, Pfx::PropsChangeReason::Normal));
    // The watch outlasts the 1 s coin flight, so a coin wrongly launched for one of these props
    // would have landed and changed the text.
    EXPECT_EQ(WatchCoinText(1.5f), std::vector<std::string>{"100"});
    Message::Messager::Dispatch<Message::MessageCmd::OnPropsCountChange>(
        Pfx::PropsChangeDes(Config::PropsType::Life, 1, 3, Pfx::PropsChangeReason::Normal));
    EXPECT_EQ(ui->HeartNumText->text(), "3");
    EXPECT_FALSE(ui->HeartGo->activeSelf());
}

TEST_F(TopPanelPageTest, ButtonsAreInertWhileATutorialGroupForbidsThemOrATurnRuns) {
    // Setting the flag alone does not refresh the bar; the OnShopUnlock message does. Without the
    // unlock, the shop, coin and heart clicks could fail for that reason and hide what the gates
    // do.
    Store::StoreRoot::Inst->Shop->ShopUnlock = true;
    Message::Messager::Dispatch<Message::MessageCmd::OnShopUnlock>();
    ui->HeartGo->SetActive(true);  // the hidden heart, shown here so that its button can be pressed
    ui->HeartBtn->SetEnabled(true);
    // Matched by index with the buttons array below. Shop, coin and heart all lead to GameShop.
    const UI::UIType targets[] = {UI::UIType::GameShop, UI::UIType::GameShop, UI::UIType::GameShop,
                                  UI::UIType::Help, UI::UIType::Settings};
    const Engine::Button* buttons[] = {ui->ShopBtn.Get(), ui->CoinBtn.Get(), ui->HeartBtn.Get(), ui->HelperBtn.Get(),
                                       ui->SettingsBtn.Get()};
    screens->ForbidButtonHandle();
    for (const Engine::Button* b : buttons) Click(b);
    for (UI::UIType t : targets) EXPECT_EQ(Openings(t), 0) << UI::UITypeName(t);

    // Lifted before the turn flag is set, so each gate is shown to block the clicks on its own.
    screens->RemoveForbidButtonHandle();
    Logic::Play::PlayManager::Instance->IsRunning = true;
    for (const Engine::Button* b : buttons) Click(b);
    for (UI::UIType t : targets) EXPECT_EQ(Openings(t), 0) << UI::UITypeName(t) << " during a turn";

    Logic::Play::PlayManager::Instance->IsRunning = false;
    for (size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(i);
        const int before = Openings(targets[i]);
        Click(buttons[i]);
        EXPECT_EQ(Openings(targets[i]), before + 1);
        CloseStandIns();
    }
}

TEST_F(TopPanelPageTest, CoinAndHeartOpenTheShopOnlyOnceItIsUnlocked) {
    // The case rests on a locked shop, so that is checked first. The same coin click is then made
    // on both sides of the unlock, and only the second may open the page.
    ASSERT_FALSE(Data::Shop::ShopDataManager::Instance->ShopUnlock());
    EXPECT_FALSE(ui->ShopGo->activeSelf()) << "the shop entry is hidden while locked";
    Click(ui->CoinBtn.Get());
    EXPECT_EQ(Openings(UI::UIType::GameShop), 0);
    Store::StoreRoot::Inst->Shop->ShopUnlock = true;
    Message::Messager::Dispatch<Message::MessageCmd::OnShopUnlock>();
    EXPECT_TRUE(ui->ShopGo->activeSelf()) << "shown at once on OnShopUnlock";
    Click(ui->CoinBtn.Get());
    EXPECT_EQ(Openings(UI::UIType::GameShop), 1);
}

TEST_F(TopPanelPageTest, SettingsArgumentsFollowTheHomePage) {
    Open<UI::HomePanel::HomePanelPage>(UI::UIType::HomePanel);
    Click(ui->SettingsBtn.Get());
    StandInPage* settings = StandIn(UI::UIType::Settings);
    ASSERT_EQ(settings->openings, 1);
    EXPECT_EQ(settings->lastArgs.GetFlag(0), false);
    EXPECT_EQ(settings->lastArgs.GetFlag(1), false);
    CloseStandIns();

    screens->ClosePage(UI::UIType::HomePanel);
    StepFrames(1);
    Click(ui->SettingsBtn.Get());
    ASSERT_EQ(settings->openings, 2);
    // Both flags flip with the home page: false while it is open, true once it is closed.
    EXPECT_EQ(settings->lastArgs.GetFlag(0), true);
    EXPECT_EQ(settings->lastArgs.GetFlag(1), true);
}

TEST_F(TopPanelPageTest, OrderFollowsTheHomePageAndTheMoneyStaysOneAbove) {
    EXPECT_EQ(ui->Canvas->sortingOrder(), 310);
    EXPECT_EQ(ui->MoneyCanvas->sortingOrder(), 311);
    Open<UI::HomePanel::HomePanelPage>(UI::UIType::HomePanel);
    EXPECT_EQ(ui->Canvas->sortingOrder(), 310);
    screens->ClosePage(UI::UIType::HomePanel);
    StepFrames(1);
    // Closing the home page drops the bar from 310 to 100, and the money canvas follows to 101.
    EXPECT_EQ(ui->Canvas->sortingOrder(), 100);
    EXPECT_EQ(ui->MoneyCanvas->sortingOrder(), 101);

    // Raising the money over a page and back, through the kept order.
    bar->OnShopShow(400);
    EXPECT_EQ(ui->MoneyCanvas->sortingOrder(), 401);
    EXPECT_FALSE(ui->CoinBtn->enabled());
    bar->OnTopMoney(600);
    EXPECT_EQ(ui->MoneyCanvas->sortingOrder(), 601);
    // Each raise pushes the money's current order before setting the new one to the argument plus
    // one: 101 is kept when going to 401, then 401 when going to 601. Each OnShopHide takes back
    // the latest.
    EXPECT_EQ(bar->OrderStack(), (std::vector<int32_t>{101, 401}));
    bar->OnShopHide();
    EXPECT_EQ(ui->MoneyCanvas->sortingOrder(), 401);
    // The coin button works again after the first hide, although 101 is still on the stack; the
    // heart button stays disabled.
    EXPECT_TRUE(ui->CoinBtn->enabled());
    EXPECT_FALSE(ui->HeartBtn->enabled());
    bar->OnShopHide();
    EXPECT_EQ(ui->MoneyCanvas->sortingOrder(), 101);
    // One hide more than there were raises: with nothing left to restore, the order is worked out
    // from the bar again, 100 + 1.
    bar->OnShopHide();
    EXPECT_EQ(ui->MoneyCanvas->sortingOrder(), 101) << "empty stack: one above the bar";
    EXPECT_EQ(ui->MoneyCanvas->sortingLayerName(), ui->Canvas->sortingLayerName());
}

TEST_F(TopPanelPageTest, HelpPositionIsNamedWhileTheBarIsOpen) {
    EXPECT_EQ(screens->QueryTransform("TopPanel_Help"), ui->HelperTrans.Get());
    screens->ClosePage(UI::UIType::TopPanel);
    EXPECT_EQ(screens->QueryTransform(""), nullptr);
    // Gives the bar time to finish closing before its name is expected to be gone.
    StepSeconds(0.5f);
    EXPECT_EQ(screens->QueryTransform("TopPanel_Help"), nullptr);
}

TEST_F(TopPanelPageTest, EveryButtonIsAtLeast44PixelsAcross) {
    for (const Engine::Button* b : {ui->ShopBtn.Get(), ui->SettingsBtn.Get(), ui->HelperBtn.Get(), ui->CoinBtn.Get(),
                                    ui->HeartBtn.Get()}) {
        // Both sides are measured in pixels, and the heart button is held to the same minimum
        // although its object is normally hidden.
        const Engine::Vector2 size = PixelSizeOf(b);
        EXPECT_GE(size.x, 44.0f) << b->gameObject()->name();
        EXPECT_GE(size.y, 44.0f) << b->gameObject()->name();
    }
}

}  // namespace

#include "engine/scene/Scene.h"

namespace {

// At exit the screen manager can go before the bar while the bar still slides in: the bar gives input back
// only through a manager that is still there.
TEST_F(TopPanelPageTest, ABarDestroyedMidSlideAfterTheManagerIsHarmless) {
    screens->ClosePage(UI::UIType::TopPanel);
    StepSeconds(0.5f);
    screens->OpenPage(UI::UIType::TopPanel);
    // No frame is stepped after reopening, so the slide-in has only just begun. The bar pointer
    // from SetUp is still used here, since reopening brings back the same object.
    ASSERT_TRUE(bar->IsInAnimating());
    Engine::Scene::Destroy(screens);
    StepFrames(1);
    // Checked again after the manager is gone: had the slide already ended, destroying the bar
    // would no longer reach the case under test.
    ASSERT_TRUE(bar->IsInAnimating());
    Engine::GameObject::Destroy(bar->gameObject());
    StepFrames(1);
    EXPECT_EQ(UI::UIManager::Instance, nullptr);
}

}  // namespace
