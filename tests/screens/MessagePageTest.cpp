// The four message dialogs: their argument reads, labels and icons, the callback before the close, and the
// animated dialog's picture, which lives until the dialog has finished closing.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "framework/resource/ResManager.h"
#include "screens/bindings/MessageAnimationUI.h"
#include "screens/bindings/MessageIconUI.h"
#include "screens/bindings/MessageUI.h"
#include "screens/bindings/QuestionMessageUI.h"
#include "screens/pages/MessageAnimationPage.h"
#include "screens/pages/MessageIconPage.h"
#include "screens/pages/MessagePage.h"
#include "screens/pages/QuestionMessagePage.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/screens/PageFixture.h"

namespace {

using UI::PageArgs;

class MessagePageTest : public PageFixture {
protected:
    // Gives null when the page is missing, so that a test can assert on it. The page's type
    // depends on TPage, which is why the call below needs the word template.
    template <class TPage, class TUI>
    TUI* UiOf(UI::UIType type) {
        auto* page = screens->GetPage<TPage>(type);
        return page ? page->gameObject()->template GetComponent<TUI>() : nullptr;
    }
    // A page that has not been made yet counts as closed.
    bool IsOpen(UI::UIType type) { return screens->FindCreatedPage(type) && screens->FindCreatedPage(type)->IsOpening; }
};

TEST_F(MessagePageTest, MessageHasOnlyItsYesButtonAndRunsYesBeforeClosing) {
    int yes = 0;
    bool openAtYes = false;
    // The open state is sampled inside the callback, because after the click it could no longer be
    // told whether the callback or the close came first.
    screens->ShowMessage("Not enough coins.", [&] {
        ++yes;
        openAtYes = IsOpen(UI::UIType::Message);
    }, [] { FAIL() << "no no-button"; }, false, "20");
    auto* ui = UiOf<UI::Dialog::MessagePage, UI::MessageUI>(UI::UIType::Message);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->MessageTextText->text(), "Not enough coins.");
    EXPECT_EQ(ui->YesTextText->text(), "OK");
    // Waits past the 0.3 s slide-in, during which a click would be lost.
    StepSeconds(0.4f);
    const Engine::Vector2 size = PixelSizeOf(ui->YesBtnButton.Get());
    EXPECT_GE(size.x, 44.0f);
    EXPECT_GE(size.y, 44.0f);
    Click(ui->YesBtnButton.Get());
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(openAtYes) << "the callback runs before the page closes";
    // No time is stepped between the two clicks beyond what a click takes itself, so the page is
    // still on its way out when this one arrives.
    Click(ui->YesBtnButton.Get());
    EXPECT_EQ(yes, 1) << "a second press while sliding out does nothing";
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen(UI::UIType::Message));

    // Reopened: its own listener is back once, and a message that is not a text leaves the text empty.
    screens->OpenPage(UI::UIType::Message, PageArgs(42, PageArgs::Callback([&] { ++yes; })));
    // The message argument is the number 42. The page does not turn it into text, and the callback
    // after it is still read.
    EXPECT_EQ(ui->MessageTextText->text(), "");
    StepSeconds(0.4f);
    Click(ui->YesBtnButton.Get());
    EXPECT_EQ(yes, 2);
}

TEST_F(MessagePageTest, ASecondMessageWhileOneIsOpenIsRefused) {
    LogCapture log;
    screens->ShowMessage("first", nullptr, nullptr, true, "20");
    screens->ShowMessage("second", nullptr, nullptr, true, "20");
    auto* ui = UiOf<UI::Dialog::MessagePage, UI::MessageUI>(UI::UIType::Message);
    // The second call is dropped and not queued: the first text stays, and the log line is the
    // only trace of the second.
    EXPECT_EQ(ui->MessageTextText->text(), "first");
    EXPECT_TRUE(log.Contains("[UIManager] Page is opening, Message"));
}

TEST_F(MessagePageTest, QuestionIconComesBackWhileItsLabelsStay) {
    auto* page = screens->GetPage<UI::Dialog::QuestionMessagePage>(UI::UIType::QuestionMessage);
    auto* ui = page->gameObject()->GetComponent<UI::QuestionMessageUI>();
    // Taken before any opening can replace the icon, so that it can be compared with the one shown
    // later.
    const Engine::SpritePtr creation = ui->IconImage->sprite();
    ASSERT_NE(creation, nullptr);

    screens->ShowQuestionMessage("How do you like it?", nullptr, nullptr, false, "icon_gift", "841", "845");
    // Loading the sprite by the same name again has to give the same object for this comparison to
    // hold.
    EXPECT_EQ(ui->IconImage->sprite(), Resource::ResManager::LoadCommonSprite("icon_gift"));
    EXPECT_EQ(ui->YesTextText->text(), "I love it");
    EXPECT_EQ(ui->NoTextText->text(), "It's boring");
    EXPECT_TRUE(ui->NoButton->gameObject()->activeSelf());
    // Closed and waited out, because opening a page that is still open is refused and the second
    // dialog would not show.
    screens->ClosePage(UI::UIType::QuestionMessage);
    StepSeconds(0.4f);

    screens->ShowQuestionMessage("Again?", nullptr, nullptr, true, "", "", "");
    // The gift icon must not leak from the first opening into this one, while the labels checked
    // below are the ones the first opening set.
    EXPECT_EQ(ui->IconImage->sprite(), creation);
    EXPECT_EQ(ui->YesTextText->text(), "I love it");
    EXPECT_EQ(ui->NoTextText->text(), "It's boring");
    EXPECT_FALSE(ui->NoButton->gameObject()->activeSelf()) << "yes-only hides the no button";
    EXPECT_FLOAT_EQ(ui->YesPlacer->anchoredPosition().x, 0.0f) << "a lone yes button sits in the middle";
}

TEST_F(MessagePageTest, IconDialogLabelsAndItsIconWithFiveArguments) {
    int no = 0;
    auto* page = screens->GetPage<UI::Dialog::MessageIconPage>(UI::UIType::MessageIcon);
    auto* ui = page->gameObject()->GetComponent<UI::MessageIconUI>();
    const Engine::SpritePtr creation = ui->Icon_Image->sprite();
    // Passes five arguments only. The icon name is read from the sixth place, so the fifth text
    // does not change the icon; the second opening fills the sixth with icon_star and gets it.
    screens->OpenPage(UI::UIType::MessageIcon,
                      PageArgs("Take it?", PageArgs::Callback{}, PageArgs::Callback([&] { ++no; }), false, "ignored"));
    // The yes-only flag picks the labels: false gives "Yes" and "No", while true, in the second
    // opening, gives "OK" and hides the no button.
    EXPECT_EQ(ui->YesText_Text->text(), "Yes");
    EXPECT_EQ(ui->NoText_Text->text(), "No");
    EXPECT_EQ(ui->Icon_Image->sprite(), creation) << "the template's icon, kept at creation";
    ASSERT_NE(creation, nullptr);
    StepSeconds(0.4f);
    Click(ui->No_Button.Get());
    EXPECT_EQ(no, 1);
    // Lets the dialog finish closing, or the second opening would be refused.
    StepSeconds(0.4f);

    screens->OpenPage(UI::UIType::MessageIcon, PageArgs("Got it", PageArgs::Callback{}, PageArgs::Callback{}, true, "",
                                                        "icon_star"));
    EXPECT_EQ(ui->YesText_Text->text(), "OK");
    EXPECT_FALSE(ui->No_Button->gameObject()->activeSelf());
    EXPECT_EQ(ui->Icon_Image->sprite(), Resource::ResManager::LoadCommonSprite("icon_star"));
}

TEST_F(MessagePageTest, AnimatedDialogKeepsItsPictureUntilItHasClosed) {
    int yes = 0;
    screens->ShowAnimationMessage("The hammer breaks one piece.", [&] { ++yes; }, nullptr, true,
                                  "Prefab/Pfx/GuideAniHammer", "20", "");
    auto* page = screens->GetPage<UI::Dialog::MessageAnimationPage>(UI::UIType::MessageAnim);
    auto* ui = page->gameObject()->GetComponent<UI::MessageAnimationUI>();
    Engine::GameObject* picture = page->AnimationObject();
    ASSERT_NE(picture, nullptr);
    // The picture is placed under the dialog's own placer, so it moves with the dialog while that
    // slides.
    EXPECT_EQ(picture->transform()->parent(), ui->picPlacer.Get());
    ASSERT_NE(page->Anim(), nullptr);
    EXPECT_FALSE(page->Anim()->isPlaying()) << "the picture's clip waits for the slide-in";
    EXPECT_TRUE(ui->PanelAnimation->isPlaying());
    EXPECT_EQ(ui->YesTextText->text(), "OK");
    EXPECT_FALSE(ui->NoButton->gameObject()->activeSelf());
    // Just past the 0.3 s slide-in, at whose end the picture's clip is started.
    StepSeconds(0.35f);
    EXPECT_TRUE(page->Anim()->isPlaying());

    EXPECT_TRUE(controller->IsForbidden(Logic::Play::ForbidReason::UIOpen));
    // A handle that reads null once its object is destroyed. The plain pointer could not be used
    // for the checks after the close.
    const Engine::Ref<Engine::GameObject> kept(picture);
    Click(ui->YesButton.Get());
    EXPECT_EQ(yes, 1);
    // The play field stays blocked until the page has really gone, so the click that closes the
    // dialog cannot also reach the board beneath it.
    EXPECT_TRUE(controller->IsForbidden(Logic::Play::ForbidReason::UIOpen)) << "held through the out-animation";
    EXPECT_TRUE(page->IsOpening) << "sliding out";
    EXPECT_NE(kept.Get(), nullptr) << "the picture stays while the dialog slides out";
    StepSeconds(0.4f);
    EXPECT_FALSE(page->IsOpening);
    EXPECT_EQ(kept.Get(), nullptr);
    // The page has to forget the destroyed picture as well, or the next opening would find a stale
    // pointer.
    EXPECT_EQ(page->AnimationObject(), nullptr);
    EXPECT_FALSE(controller->IsForbidden(Logic::Play::ForbidReason::UIOpen));
}

TEST_F(MessagePageTest, AnimatedDialogWithoutItsTemplateShowsWithoutAPicture) {
    LogCapture log;
    // The path names a template that does not exist. The failure is logged, and the message still
    // has to show because its text is useful without the picture.
    screens->ShowAnimationMessage("Look!", nullptr, nullptr, false, "Prefab/Pfx/NoSuchLesson", "20", "20");
    auto* page = screens->GetPage<UI::Dialog::MessageAnimationPage>(UI::UIType::MessageAnim);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsOpening);
    EXPECT_EQ(page->AnimationObject(), nullptr);
    EXPECT_TRUE(log.Contains("[MessageAnimationPage] the animation template \"Prefab/Pfx/NoSuchLesson\" does not load"));
    StepSeconds(0.5f);
    // Closing has to cope with having no picture to remove.
    screens->ClosePage(UI::UIType::MessageAnim);
    StepSeconds(0.5f);
    EXPECT_FALSE(page->IsOpening);
}

}  // namespace
