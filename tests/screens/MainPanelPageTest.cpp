/*
 * Drives the main panel page by writing store fields, sending the matching message and reading the
 * widgets back. The store is written before the message because most messages carry no value and
 * the page looks the new one up when they arrive. The bomb-star meter works with two numbers, the
 * stored count and the shown one: arrivals raise the shown count one at a time up to the stored
 * count, and resets can only lower it. Slides, swells and count-ups are checked by stepping time
 * to just before or after the moment that matters. The chest tests reuse the same panel but call
 * its chest view directly.
 */
#include <string>
#include <vector>

#include "control/data/GameDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfCommon.h"
#include "framework/message/Messager.h"
#include "framework/store/GameData.h"
#include "framework/store/LevelData.h"
#include "framework/store/PropsData.h"
#include "framework/store/ShopData.h"
#include "screens/bindings/MainPanelUI.h"
#include "screens/pages/ChestView.h"
#include "tests/fixtures/PlayPagesFixture.h"

namespace {

using Config::PropsType;
using Message::MessageCmd;
using Message::Messager;
using UI::MainPanel::ChestView;
using UI::MainPanel::MainPanelPage;

// Adds the inputs of the bomb-star meter to the fixture's panel: the target and the stored count.
// Setting either one does not move the meter by itself; a message has to follow.
class MainPanelPageTest : public PlayPagesFixture {
protected:
    UI::MainPanelUI& Ui() const { return *panel->Ui(); }
    // Writes into config row 0 through the cast. The panel takes the meter's target from that row,
    // so after a call with 9 its text ends in "/9".
    static void SetDyeingProgress(int32_t p) {
        const_cast<Config::ConfCommon*>(Config::ConfCommon::Get(0))->DyeingProgress = p;
    }
    static void SetStoredStars(int32_t n) { Data::Game::GameDataManager::Instance->SetBombStars(n); }
    // Raises the meter one arrival at a time until it shows n stars.
    void ArriveUntil(int32_t n) {
        // The stored count has to be raised first: an arrival does not lift the meter above it, so
        // the loop below would otherwise not end. If the meter already shows n or more, no message
        // is sent.
        SetStoredStars(n);
        while (panel->ViewStars() < n) Messager::Dispatch<MessageCmd::OnBombStarNumChange>();
    }
    bool Activated() const { return Ui().BombActiveGo->activeSelf(); }
};

TEST_F(MainPanelPageTest, NamedPositionsOfTheStarsTheBombAndTheChest) {
    // The transforms are collected once, while the page is open, and the same list serves the
    // checks after the close and the reopening. That works because closing only hides the page,
    // and its widgets stay the same objects.
    const std::vector<std::pair<const char*, Engine::Transform*>> expected = {
        {MainPanelPage::LeftFlyStarName, Ui().StarCount1Trans.Get()},
        {MainPanelPage::RightFlyStarName, Ui().StarCount3Trans.Get()},
        {MainPanelPage::MiddleFlyStarName, Ui().StarCount2Trans.Get()},
        {MainPanelPage::BombName, Ui().BombIconTrans.Get()},
        {MainPanelPage::FlyStarName, panel->StarChest()->GetFlyTrans()}};
    for (const auto& [name, t] : expected) {
        EXPECT_NE(t, nullptr) << name;
        EXPECT_EQ(Named(name), t) << name;
    }
    // Closing withdraws the names, so a lookup during that time gives null instead of a position
    // on a hidden page. The reopening has to register all five again.
    UI::UIManager::Instance->ClosePage(UI::UIType::MainPanel);
    StepFrames(2);
    for (const auto& [name, t] : expected) EXPECT_EQ(Named(name), nullptr) << name;
    UI::UIManager::Instance->OpenPage(UI::UIType::MainPanel);
    StepFrames(2);
    for (const auto& [name, t] : expected) EXPECT_EQ(Named(name), t) << name;
}

TEST_F(MainPanelPageTest, BombStarGaugesForNineStars) {
    SetDyeingProgress(9);
    Messager::Dispatch<MessageCmd::OnBombStarNumReset>();
    struct Case {
        int32_t v;
        float f1, f2, f3;
    };
    // Each gauge covers a third of the target, here 3 stars, and its fill stays between 0 and 1.
    // With 4 stars the first gauge is full and the second holds 1 of 3; with 8 the third holds 2
    // of 3. Counts above 9 leave all three full.
    const Case cases[] = {{0, 0, 0, 0},         {3, 1, 0, 0}, {4, 1, 1.0f / 3, 0}, {8, 1, 1, 2.0f / 3},
                          {9, 1, 1, 1},         {10, 1, 1, 1}, {11, 1, 1, 1}};
    int activations = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("v = " + std::to_string(c.v));
        const bool before = Activated();
        ArriveUntil(c.v);
        // Counts only a change from hidden to shown. The state before the arrivals is sampled
        // above, so an activation that is merely still visible does not count again.
        if (Activated() && !before) ++activations;
        EXPECT_EQ(panel->ViewStars(), c.v);
        EXPECT_NEAR(Ui().Star1Img->fillAmount(), c.f1, 1e-6f);
        EXPECT_NEAR(Ui().Star2Img->fillAmount(), c.f2, 1e-6f);
        EXPECT_NEAR(Ui().Star3Img->fillAmount(), c.f3, 1e-6f);
        // The text is not capped as the gauges are: with 10 stars it reads "Bombs : 10/9".
        EXPECT_EQ(Ui().BombStarTextText->text(), "Bombs : " + std::to_string(c.v) + "/9");
        if (c.v == 8) {
            EXPECT_FALSE(Activated());
        }
        if (c.v == 9) {
            EXPECT_TRUE(Activated()) << "passing from 8 to 9 activates the meter";
            EXPECT_TRUE(Ui().BombActiveAnim->IsPlaying(MainPanelPage::BombActiveClip));
            // Hidden again without lowering the meter, so that a second activation would show.
            Messager::Dispatch<MessageCmd::OnBombStarNumReset>();
            EXPECT_FALSE(Activated());
        }
    }
    EXPECT_EQ(activations, 1) << "10 and 11 do not activate again";
}

TEST_F(MainPanelPageTest, BombStarArrivalsAndResets) {
    SetDyeingProgress(9);
    SetStoredStars(1);
    Messager::Dispatch<MessageCmd::OnBombStarNumReset>();
    // The stored count is already 1, yet the meter stays at 0: a reset does not raise it, only an
    // arrival does.
    ASSERT_EQ(panel->ViewStars(), 0);
    // Two arrivals while the stored count rose by one: the second changes nothing.
    Messager::Dispatch<MessageCmd::OnBombStarNumChange>();
    Messager::Dispatch<MessageCmd::OnBombStarNumChange>();
    EXPECT_EQ(panel->ViewStars(), 1);

    // A reset with the stored count above the meter leaves it but stops and hides the activation.
    Messager::Dispatch<MessageCmd::OnBombStarWait>();
    // The wait message shows the activation by itself, with the meter at only 1 of 9 stars.
    EXPECT_TRUE(Activated());
    EXPECT_TRUE(Ui().BombActiveAnim->IsPlaying(MainPanelPage::BombStayClip));
    SetStoredStars(5);
    Messager::Dispatch<MessageCmd::OnBombStarNumReset>();
    EXPECT_EQ(panel->ViewStars(), 1);
    EXPECT_FALSE(Activated());
    EXPECT_FALSE(Ui().BombActiveAnim->isPlaying());

    // A paid bomb or a new game: the meter falls to the stored count.
    ArriveUntil(4);
    // The meter stands at 4 and the stored count falls to 0. One reset brings it down the whole
    // way, unlike the climb, which needs a message per star.
    SetStoredStars(0);
    Messager::Dispatch<MessageCmd::OnBombStarNumReset>();
    EXPECT_EQ(panel->ViewStars(), 0);
    EXPECT_EQ(Ui().BombStarTextText->text(), "Bombs : 0/9");
}

TEST_F(MainPanelPageTest, BombStarMeterSlidesInOnUnlock) {
    EXPECT_FALSE(Ui().StarFgGo->activeSelf()) << "hidden until the bomb-star tutorial is over";
    // The resting place is read before the unlock, while the meter is still hidden, because the
    // slide has to end exactly there.
    const float x = Ui().StarFgTrans->position().x;
    Messager::Dispatch<MessageCmd::OnBombStarUnlock>();
    EXPECT_TRUE(Ui().StarFgGo->activeSelf());
    // The unlock moves the meter to the right within the dispatch, before any time passes, and the
    // slide then brings it back.
    EXPECT_GT(Ui().StarFgTrans->position().x, x + 1.0f);
    Seconds(1.2f);
    EXPECT_NEAR(Ui().StarFgTrans->position().x, x, 1e-3f);
}

TEST_F(MainPanelPageTest, ScoreSwellsOnlyOnAChange) {
    // Keeps the best above the 120 set later, so that the first visible score shows the best score
    // and not the crown.
    Store().Level->BestScore = 500;
    Store().Level->CurScore = 0;
    Messager::Dispatch<MessageCmd::OnBestScoreChange>();
    EXPECT_EQ(Ui().BestScoreTextText->text(), "500");
    EXPECT_FALSE(Ui().BestScoreGo->activeSelf()) << "a new best changes only the best text";

    // Shown already: no write, no swell.
    Messager::Dispatch<MessageCmd::OnScoreChange>();
    Seconds(0.05f);
    // The swell would already be under way after 0.05 s, so a scale of exactly 1 shows that none
    // was started.
    EXPECT_FLOAT_EQ(Ui().ScoreTextTrans->localScale().x, 1.0f);

    Store().Level->CurScore = 120;
    Messager::Dispatch<MessageCmd::OnScoreChange>();
    EXPECT_EQ(Ui().ScoreTextText->text(), "120");
    EXPECT_TRUE(Ui().BestScoreGo->activeSelf());
    EXPECT_FALSE(Ui().CrownGo->activeSelf());
    Seconds(0.1f);
    // The swell is above 1.2 after 0.1 s and has to be back at exactly 1 by 0.4 s, or repeated
    // changes would leave the text enlarged.
    EXPECT_GT(Ui().ScoreTextTrans->localScale().x, 1.2f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Ui().ScoreTextTrans->localScale().x, 1.0f);

    // Reaching the best shows the crown instead of the best score.
    Store().Level->CurScore = 500;
    // A score equal to the best is enough for the crown, here 500 against 500. The level reset
    // refreshes the score display just as a score change does.
    Messager::Dispatch<MessageCmd::OnLevelReset>();
    EXPECT_TRUE(Ui().CrownGo->activeSelf());
    EXPECT_FALSE(Ui().BestScoreGo->activeSelf());
}

TEST_F(MainPanelPageTest, BombPointsMoveTheShownScoreOnlyUpward) {
    Store().Level->BestScore = 5000;
    // Sets the shown text directly, to put the display ahead of the message that follows.
    Ui().ScoreTextText->SetText("1060");
    // The message's new value, 1050, lies below the 1060 on screen, so it is dropped without a
    // swell. A late message therefore cannot pull the score back.
    Messager::Dispatch<MessageCmd::OnNewScoreChange>(1000, 1050);
    Seconds(0.05f);
    EXPECT_EQ(Ui().ScoreTextText->text(), "1060");
    EXPECT_FLOAT_EQ(Ui().ScoreTextTrans->localScale().x, 1.0f);

    // 1090 is above the shown 1060 and is written within the dispatch. It is still below the best
    // of 5000, so the best score shows; the later 6000 passes it and brings the crown.
    Messager::Dispatch<MessageCmd::OnNewScoreChange>(1060, 1090);
    EXPECT_EQ(Ui().ScoreTextText->text(), "1090");
    EXPECT_TRUE(Ui().BestScoreGo->activeSelf());
    Messager::Dispatch<MessageCmd::OnNewScoreChange>(1090, 6000);
    EXPECT_TRUE(Ui().CrownGo->activeSelf());
}

TEST_F(MainPanelPageTest, FloorNumberFollowsTheRecord) {
    EXPECT_EQ(Ui().FloorTitleText->text(), "FLOOR");
    Store().Game->Floor = 7;
    Messager::Dispatch<MessageCmd::OnFloorNumChange>();
    EXPECT_EQ(Ui().FloorNumText->text(), "7");
}

// Samples the badge after the call and after each 0.2 s frame.
std::vector<std::string> CountUp(MainPanelPage* panel, Engine::Text* text, int32_t num, int32_t start, int frames) {
    // The first sample is taken before any frame, so the result holds frames + 1 texts, and its
    // first entry is what the call itself wrote.
    panel->AddHammerAnimation(num, start);
    std::vector<std::string> seen = {text->text()};
    for (int i = 0; i < frames; ++i) {
        Engine::Step(0.2f);
        seen.push_back(text->text());
    }
    return seen;
}

TEST_F(MainPanelPageTest, CountUpTables) {
    using V = std::vector<std::string>;
    // The count runs from 3 + 1 to 3 + 12 = 15. The samples fit an even 2.2 per frame, rounded: 4,
    // 6.2, 8.4, 10.6, 12.8 and 15 give 4, 6, 8, 11, 13 and 15. The last frame shows that it stops
    // at the total.
    EXPECT_EQ(CountUp(panel, Ui().HammerNumberText.Get(), 12, 3, 6), (V{"4", "6", "8", "11", "13", "15", "15"}));
    // 998 + 3 = 1001 passes 999, the last count written in digits, so the badge turns to "N" on
    // the way and stays there.
    EXPECT_EQ(CountUp(panel, Ui().HammerNumberText.Get(), 3, 998, 4), (V{"999", "N", "N", "N", "N"}));
    // A negative amount is a use: 5 - 1 = 4 is there before the first frame, and the next frame
    // leaves it alone.
    EXPECT_EQ(CountUp(panel, Ui().HammerNumberText.Get(), -1, 5, 1), (V{"4", "4"})) << "a use is written at once";
    EXPECT_EQ(MainPanelPage::CountText(999), "999");
    EXPECT_EQ(MainPanelPage::CountText(1000), "N");
}

TEST_F(MainPanelPageTest, PropBadgesOnCountChangesAndOpenings) {
    Store().Props->HammerUnlock = true;
    Store().Props->HammerCount = 1234;
    Reopen(UI::UIType::MainPanel);
    // CountText would turn 1234 into "N", so the digits show that an opening does not go through
    // the count-up's text.
    EXPECT_EQ(Ui().HammerNumberText->text(), "1234") << "openings write the plain count";
    EXPECT_FALSE(Ui().HammerBtnGo->activeSelf()) << "the buttons show only when the hammer unlocks";
    EXPECT_TRUE(Ui().HammerNumberBgGo->activeSelf());
    EXPECT_FALSE(Ui().HammerLockGo->activeSelf());
    // Dye was not unlocked in the store, so the same opening leaves its lock showing and its
    // button off.
    EXPECT_TRUE(Ui().DyeLockGo->activeSelf());
    EXPECT_FALSE(Ui().DyeBtnBtn->enabled());

    // A use: the new count at once, no clip.
    Messager::Dispatch<MessageCmd::OnPropsCountChange>(Pfx::PropsChangeDes(PropsType::Hammer, 5, 4, {}));
    // The badge takes the 4 from the message, not from the store, which still holds 1234.
    EXPECT_EQ(Ui().HammerNumberText->text(), "4");
    EXPECT_FALSE(Ui().HammerBtnAnim->IsPlaying(MainPanelPage::AddAnimation));
    // The shop locked: the count badge follows NewNum >= 0, the plus badge never shows.
    Messager::Dispatch<MessageCmd::OnPropsCountChange>(Pfx::PropsChangeDes(PropsType::Hammer, 1, 0, {}));
    EXPECT_TRUE(Ui().HammerNumberBgGo->activeSelf());
    EXPECT_FALSE(Ui().HammerAddBgGo->activeSelf());
    // The shop unlocked and none left: both badges after a change.
    Store().Shop->ShopUnlock = true;
    Messager::Dispatch<MessageCmd::OnPropsCountChange>(Pfx::PropsChangeDes(PropsType::Hammer, 1, 0, {}));
    // With 0 left the count badge stays, since its condition is NewNum >= 0, and the unlocked shop
    // adds the plus badge beside it.
    EXPECT_TRUE(Ui().HammerNumberBgGo->activeSelf());
    EXPECT_TRUE(Ui().HammerAddBgGo->activeSelf());
    // A locked prop and other kinds are ignored.
    Messager::Dispatch<MessageCmd::OnPropsCountChange>(Pfx::PropsChangeDes(PropsType::Dye, 1, 9, {}));
    Messager::Dispatch<MessageCmd::OnPropsCountChange>(Pfx::PropsChangeDes(PropsType::Coin, 1, 9, {}));
    EXPECT_NE(Ui().DyeNumberText->text(), "9");
}

TEST_F(MainPanelPageTest, UnlockAnimationBlocksPressesUntilItsCountUpEnds) {
    // The unlock message carries no count, so both store fields have to be set before it is sent;
    // the count-up ends at the stored 2.
    Store().Props->DyeUnlock = true;
    Store().Props->DyeCount = 2;
    Messager::Dispatch<MessageCmd::OnDyeUnlock>();
    EXPECT_TRUE(Ui().DyeBtnBtn->enabled());
    // The adding state begins within the dispatch, before the clip has played, so there is no gap
    // in which a press on the newly enabled button would count.
    EXPECT_TRUE(panel->IsAdding(PropsType::Dye));
    EXPECT_TRUE(Ui().DyeBtnAnim->IsPlaying(MainPanelPage::UnlockAnimation));
    Seconds(1.0f);  // the clip (0.8 s) and 100 ms, then the count-up from 0
    // The clip and the pause end at 0.9 s, so at 1.0 s the number badge is already out while the
    // count-up still has time to run.
    EXPECT_TRUE(Ui().DyeNumberBgGo->activeSelf());
    Seconds(1.5f);
    EXPECT_EQ(Ui().DyeNumberText->text(), "2");
    EXPECT_FALSE(panel->IsAdding(PropsType::Dye));
}

TEST_F(MainPanelPageTest, HammerUnlockSlidesTheButtonsInAndCountsUp) {
    Store().Props->HammerUnlock = true;
    Store().Props->HammerCount = 3;
    // Read before the unlock, as the place where the slide has to leave the button.
    const float x = Ui().HammerBtnTrans->position().x;
    Messager::Dispatch<MessageCmd::OnHammerUnlock>();
    // One message brings in both the hammer and the group elimination button, which stay hidden
    // until then.
    EXPECT_TRUE(Ui().HammerBtnGo->activeSelf());
    EXPECT_TRUE(Ui().ElimGroupBtnGo->activeSelf());
    EXPECT_FALSE(panel->IsAdding(PropsType::Hammer)) << "the clip waits a second";
    // At 1.1 s the one-second wait is over and the clip has started, and the slide has already
    // come to rest.
    Seconds(1.1f);
    EXPECT_TRUE(panel->IsAdding(PropsType::Hammer));
    EXPECT_NEAR(Ui().HammerBtnTrans->position().x, x, 1e-3f);
    // Leaves time for the rest of the clip and the count-up to 3, after which presses have to work
    // again.
    Seconds(3.0f);
    EXPECT_EQ(Ui().HammerNumberText->text(), "3");
    EXPECT_TRUE(Ui().HammerBtnBtn->enabled());
    EXPECT_FALSE(panel->IsAdding(PropsType::Hammer));
}

TEST_F(MainPanelPageTest, FreeChestCornerIsSwitchedOnOnce) {
    // The button and its image are on by their own switch while FreeChestGo is off, so turning the
    // corner on would be enough to show them.
    EXPECT_TRUE(Ui().WatchAdBtnGo->activeSelf());
    EXPECT_TRUE(Ui().BtnImageGo->activeSelf());
    EXPECT_EQ(Ui().TimerDocText->text(), "");
    EXPECT_FALSE(Ui().FreeChestGo->activeSelf()) << "the corner itself stays hidden: it has no action";
}

// Looks up the parts of the chest view by path. The progress part and the full chest stand in for
// each other: a refresh shows one and hides the other.
class ChestViewTest : public MainPanelPageTest {
protected:
    void SetUp() override {
        // Has to run first, because it provides the panel from which the chest is taken.
        MainPanelPageTest::SetUp();
        chest = panel->StarChest();
        ASSERT_NE(chest, nullptr);
        Engine::Transform* t = chest->transform();
        // The paths have to match the node names in the chest's template, because the results of
        // the lookups are used straight away.
        progress = t->Find("Progress")->gameObject();
        full = t->Find("Chest")->gameObject();
        num = t->Find("Progress/BarBg/Num")->gameObject()->GetComponent<Engine::Text>();
        bar = dynamic_cast<Engine::RectTransform*>(t->Find("Progress/BarBg/Bar"));
    }
    ChestView* chest = nullptr;
    Engine::GameObject* progress = nullptr;
    Engine::GameObject* full = nullptr;
    Engine::Text* num = nullptr;
    Engine::RectTransform* bar = nullptr;
};

TEST_F(ChestViewTest, RefreshesOneStarAtATimeAndShowsTheFullChestOnce) {
    // Entering writes the given count at once; the one-star steps apply only to the refreshes
    // after it.
    chest->Enter("2", 2, 10, nullptr);
    EXPECT_EQ(num->text(), "2/10");
    // The target count is 5 but the view stands at 2, so this call goes to 3 and the next one to
    // 4. A caller has to refresh once per arriving star to reach the real count.
    chest->Refresh(5, 10, false, false);
    EXPECT_EQ(chest->LastNum(), 3);
    EXPECT_EQ(num->text(), "3/10");
    Seconds(0.6f);
    // The text changes with the call but the bar takes time to grow, so its width is compared only
    // after 0.6 s.
    EXPECT_NEAR(bar->rect().width, chest->BarWidth(3, 10), 1e-3f);
    chest->Refresh(5, 10, false, false);
    EXPECT_EQ(num->text(), "4/10");

    // With the full flag set the view does not stop at 5: it goes from 4 straight to the full
    // chest, which takes the place of the progress part.
    chest->Refresh(10, 10, true, false);
    Seconds(0.6f);
    EXPECT_TRUE(chest->HasShowChess());
    EXPECT_TRUE(full->activeSelf());
    EXPECT_FALSE(progress->activeSelf());
    chest->Refresh(10, 10, true, false);
    EXPECT_TRUE(full->activeSelf()) << "a second full refresh changes nothing";

    chest->Refresh(0, 10, false, false);
    EXPECT_FALSE(full->activeSelf()) << "dropping is at once";
    EXPECT_TRUE(progress->activeSelf());
    EXPECT_EQ(num->text(), "0/10");
    // Read without stepping time: a drop sets the bar directly, and a count of 0 still draws it at
    // the minimum width.
    EXPECT_NEAR(bar->rect().width, ChestView::MinXLength, 1e-3f);
}

TEST_F(ChestViewTest, ATargetOfZeroDrawsTheEmptyBar) {
    // A target of zero or less gives no usable share of the bar, so the width falls back to the
    // minimum instead of being divided out.
    EXPECT_FLOAT_EQ(chest->BarWidth(3, 0), ChestView::MinXLength);
    EXPECT_FLOAT_EQ(chest->BarWidth(3, -2), ChestView::MinXLength);
    // The same rule seen through the view itself: entering with a target of 0 has to draw the bar
    // at its minimum.
    chest->Enter("2", 0, 0, nullptr);
    EXPECT_NEAR(bar->rect().width, ChestView::MinXLength, 1e-3f);
}

}  // namespace
