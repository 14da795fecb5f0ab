// The guide-info page: its variants' texts and pictures, and the OK button held back for every variant but the
// one shown after the drag lesson.
#include <gtest/gtest.h>

#include "screens/bindings/GuideInfoUI.h"
#include "screens/pages/GuideInfoPage.h"
#include "tests/fixtures/PlayPagesFixture.h"

namespace {

class GuideInfoPageTest : public PlayPagesFixture {
protected:
    // The variant travels as the page's only argument. A missing page is reported here but still
    // returned, because gtest's ASSERT macros need a function returning void; a caller that cannot
    // go on with null has to check for itself.
    UI::GuideInfoPage* Open(UI::GuideInfoType type) {
        UI::UIManager::Instance->OpenPage(UI::UIType::GuideInfo, UI::UIPolicy::Default, UI::PageArgs(type));
        auto* page = UI::UIManager::Instance->GetPage<UI::GuideInfoPage>(UI::UIType::GuideInfo);
        EXPECT_NE(page, nullptr);
        return page;
    }
    static UI::GuideInfoUI& Ui(UI::GuideInfoPage* page) { return *page->gameObject()->GetComponent<UI::GuideInfoUI>(); }
    // OK counts as working only when the button takes clicks and its label is visible; either one
    // alone is not enough.
    static bool OkayWorks(UI::GuideInfoPage* page) {
        return Ui(page).OkayBtn->enabled() && Ui(page).OkayTextGo->activeSelf();
    }
};

TEST_F(GuideInfoPageTest, EachVariantShowsItsPictureAndTexts) {
    struct Case {
        UI::GuideInfoType type;
        bool spikes;
        const char* second;
        const char* third;
    };
    const Case cases[] = {
        {UI::GuideInfoType::Guide, false, "Link four or more of one colour to clear them.",
         "When no waiting block fits, the game is over."},
        {UI::GuideInfoType::NoElim, false, "Link four or more of one colour to clear them.",
         "When no waiting block fits, the game is over."},
        {UI::GuideInfoType::NoDownLine, true, "Don't let the blocks reach the spikes at the top!", ""},
    };
    // Every pass closes the page at its end, so the next variant starts from a fresh opening.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UI::GuideInfoPage* page = Open(c.type);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Type(), c.type);
        EXPECT_EQ(Ui(page).FirstText->text(), "How to play");
        EXPECT_EQ(Ui(page).SpikeGuideGo->activeSelf(), c.spikes);
        EXPECT_EQ(Ui(page).MatchBlocksGo->activeSelf(), !c.spikes);
        EXPECT_EQ(Ui(page).SecondText->text(), c.second);
        EXPECT_EQ(Ui(page).ThirdText->text(), c.third);
        EXPECT_EQ(Ui(page).OkayTextText->text(), "Got it!");
        // Three seconds outlast the hold on OK, which the next test finds over by 2.3 s.
        Seconds(3.0f);
        page->OnClickOkay();
        Seconds(1.0f);
        EXPECT_FALSE(page->IsOpening) << "OK closes the page";
    }
}

TEST_F(GuideInfoPageTest, OkayWorksAtOnceAfterTheLessonAndAfterTwoSecondsOtherwise) {
    UI::GuideInfoPage* page = Open(UI::GuideInfoType::Guide);
    EXPECT_TRUE(OkayWorks(page));
    // The page must be fully closed before it opens as another variant, so a failure to close ends
    // the test here.
    page->OnClickOkay();
    Seconds(1.0f);
    ASSERT_FALSE(page->IsOpening);

    // OK starts out transparent and not working. It is still held at 2.1 s, and at 2.1 + 0.2 = 2.3
    // s it works at full opacity, so it becomes usable only once the fade has finished.
    page = Open(UI::GuideInfoType::NoElim);
    EXPECT_FALSE(OkayWorks(page));
    EXPECT_FLOAT_EQ(Ui(page).OkayImg->color().a, 0.0f);
    Seconds(2.1f);
    EXPECT_FALSE(OkayWorks(page)) << "still fading in";
    Seconds(0.2f);
    EXPECT_TRUE(OkayWorks(page));
    EXPECT_FLOAT_EQ(Ui(page).OkayImg->color().a, 1.0f);
}

}  // namespace
