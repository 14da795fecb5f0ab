// The level-up page: its tip table, the close button's wake-up after the board clip, the refused re-open chain
// and the opener that shows the page when a level is reached.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "framework/message/Messager.h"
#include "screens/bindings/LevelUpUI.h"
#include "screens/pages/LevelUpPage.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/screens/PageFixture.h"

namespace {

using UI::LevelUp::LevelUpPage;

class LevelUpPageTest : public PageFixture {
protected:
    // Opens the page with lv as its argument and fetches the bindings of the page it got. Until a
    // test calls this, ui is null, so each test that reads a widget opens a level first.
    LevelUpPage* OpenLevel(int32_t lv) {
        LevelUpPage* page = Open<LevelUpPage>(UI::UIType::LevelUp, UI::PageArgs(lv));
        ui = page->gameObject()->GetComponent<UI::LevelUpUI>();
        return page;
    }
    UI::LevelUpUI* ui = nullptr;
};

TEST_F(LevelUpPageTest, TipKeyTable) {
    const std::vector<int32_t> shipped = {4, 6, 8, 10, 3};
    // In the shipped list level 4 is entry 0 and gives 105, and level 10 is entry 3 and gives 107.
    // Level 6 is entry 1 and has no tip of its own, so it falls back to 27, as do level 1 and a
    // list without entries.
    const struct {
        int32_t lv;
        std::vector<int32_t> unlock;
        const char* key;
    } cases[] = {
        {2, {2, 6, 8, 10}, "101"},  // level 2 first, even when it is also the first unlock level
        {3, shipped, "103"},        // level 3 before the unlock list's fifth entry (3)
        {4, shipped, "105"},
        {10, shipped, "107"},
        {6, shipped, "27"},
        {1, shipped, "27"},
        {4, {}, "27"},
        {10, {4, 6, 10}, "27"},  // fewer than four entries: entry 3 does not count
    };
    for (const auto& c : cases) EXPECT_EQ(LevelUpPage::TipKey(c.lv, c.unlock), c.key) << c.lv;
}

TEST_F(LevelUpPageTest, ShowsTheLevelAndItsTip) {
    OpenLevel(4);
    EXPECT_EQ(ui->LevelNumGlyphtext->text(), "4");
    EXPECT_EQ(ui->TipsText->text(), "The hammer is yours! Tap it, then tap a piece to break it.");
}

TEST_F(LevelUpPageTest, CloseWakesAfterTheBoardClipAndAThirdOfASecond) {
    LevelUpPage* page = OpenLevel(5);
    Engine::Animation* board = ui->BoardAnimation.Get();
    // The length is read from the clip itself, so the expected delay follows when the clip is
    // retimed.
    const float clip = board->GetLength(board->clipName());
    ASSERT_GT(clip, 0.0f);
    EXPECT_FLOAT_EQ(page->DelayTime(), clip + 0.3f);
    EXPECT_TRUE(board->isPlaying());
    EXPECT_FALSE(ui->CloseBtnButton->enabled());
    // Stops 0.05 s short of the wake-up; the 0.1 s step further down then ends 0.05 s past it.
    StepSeconds(clip + 0.3f - 0.05f);
    EXPECT_FALSE(ui->CloseBtnButton->enabled());
    Click(ui->CloseBtnButton.Get());
    EXPECT_TRUE(page->IsOpening) << "a click before the wake-up does nothing";
    StepSeconds(0.1f);
    EXPECT_TRUE(ui->CloseBtnButton->enabled());
    const Engine::Vector2 size = PixelSizeOf(ui->CloseBtnButton.Get());
    EXPECT_GE(size.x, 44.0f);
    EXPECT_GE(size.y, 44.0f);
    Click(ui->CloseBtnButton.Get());
    StepSeconds(0.5f);
    EXPECT_FALSE(page->IsOpening);
}

TEST_F(LevelUpPageTest, ClosingBelowThePlayersLevelAsksAgainAndIsRefused) {
    // The player's level 5 lies above the 3 shown, which makes the close ask for the page again
    // while it still counts as opening.
    Store::StoreRoot::Inst->Level->CurLevel = 5;
    LevelUpPage* page = OpenLevel(3);
    StepSeconds(page->DelayTime() + 0.1f);
    // Created after the opening and right before the click, so the refusal looked for belongs to
    // the close.
    LogCapture log;
    Click(ui->CloseBtnButton.Get());
    EXPECT_TRUE(log.Contains("[UIManager] Page is opening, LevelUp"));
    StepSeconds(0.5f);
    EXPECT_FALSE(page->IsOpening) << "one level shows";
    EXPECT_EQ(page->CurLv(), 3);
}

TEST_F(LevelUpPageTest, ReachingALevelOpensThePageWithIt) {
    // The message carries no level, so the store has to hold 7 before the dispatch; the opener
    // takes the page's level from there.
    Store::StoreRoot::Inst->Level->CurLevel = 7;
    Message::Messager::Dispatch<Message::MessageCmd::OnLevelChange>();
    auto* page = screens->GetPage<LevelUpPage>(UI::UIType::LevelUp);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsOpening);
    EXPECT_EQ(page->CurLv(), 7);
    EXPECT_EQ(Message::Messager::Count(Message::MessageCmd::OnLevelChange), 1) << "one subscriber";
}

}  // namespace
