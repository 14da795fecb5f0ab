// The page base: the order of a page's hooks, the slide-in that blocks screen input for 0.3 s, the backdrop, and
// the closing rules (a second close, clicks on a closing page, a close during the slide-in, two slides at once).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/data/AnalyzeDataManager.h"
#include "engine/ui/UiTweens.h"
#include "framework/store/StoreRoot.h"
#include "platform/game/AnalyzeMgr.h"
#include "tests/fixtures/ScopedStoreRoot.h"
#include "tests/fixtures/TestPages.h"

namespace {

using UI::UILayer;
using UI::UIPolicy;
using UI::UIType;

// Registers four dialogs that record their hooks in the shared log. A line ends in "[input off]"
// when the hook ran while screen input was blocked, so the log gives the input state as well as
// the order.
class PageAnimationTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        AddTestPage(UIType::Message, UILayer::Dialog, "TestMessageUI");
        AddTestPage(UIType::Settings, UILayer::Dialog, "TestSettingsUI");
        // Made without content, so this page has a backdrop but nothing to slide.
        AddTestPage(UIType::RateUs, UILayer::Dialog, "TestBackdropOnlyUI", {.content = false});
        AddTestPage(UIType::GameFail, UILayer::Dialog, "TestGameFailUI");
    }
    // The button sits under the content node, so this works only for pages that were registered
    // with content.
    Engine::GameObject* OkOf(UIType type) {
        return Page(type)->gameObject()->transform()->Find("Content/Ok")->gameObject();
    }
    // Copies the lines written since start, a log size taken earlier, so that hooks from the setup
    // do not enter the comparison.
    std::vector<std::string> LogFrom(size_t start) const { return {log.begin() + static_cast<long>(start), log.end()}; }
};

TEST_F(PageAnimationTest, OneAnimatedOpeningAndClosingRunTheHooksInOrder) {
    Page(UIType::Message);  // made and hidden first
    const size_t start = log.size();
    manager->OpenPage(UIType::Message);
    // At 60 frames a second 20 frames are 0.333 s, just over the slide-in. The 14 frames after the
    // close, 0.233 s, cover the shorter way out.
    StepFrames(20);
    manager->ClosePage(UIType::Message);
    StepFrames(14);
    EXPECT_EQ(LogFrom(start), (std::vector<std::string>{
                                  "Message Prepare",
                                  "Message SetVisible(true)",
                                  "Message AddEvent [input off]",  // right after the slide starts, not after it ends
                                  "Message InAnimComplete",
                                  "Message RemoveEvent",
                                  "Message OutAnimComplete",
                                  "Message SetVisible(false)",
                                  "Message Clear",
                              }));
    EXPECT_FALSE(Page(UIType::Message)->IsOpening);
    EXPECT_TRUE(manager->OpenPagesOf(UILayer::Dialog).empty()) << "the close callback ran before Clear";
}

TEST_F(PageAnimationTest, InputIsOffForExactlyTheSlideIn) {
    manager->OpenPage(UIType::Message);
    EXPECT_FALSE(InputOn());
    Click(ScreenOf(OkOf(UIType::Message)));  // 2 frames: lost
    StepFrames(15);                          // 17 frames = 0.283 s
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(Page(UIType::Message)->Clicks, 0);
    StepFrames(2);  // 0.317 s
    EXPECT_TRUE(InputOn());
    // InAnimComplete is logged without the input mark, so input is already back when the hook
    // runs.
    EXPECT_EQ(log.back(), "Message InAnimComplete");
    auto* content = Page(UIType::Message)->BaseUI->Content.Get();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    Click(ScreenOf(OkOf(UIType::Message)));
    EXPECT_EQ(Page(UIType::Message)->Clicks, 1);
}

TEST_F(PageAnimationTest, TheContentSlidesFromOneScreenHeightAboveAndLeavesUpward) {
    manager->OpenPage(UIType::Message);
    auto* content = Page(UIType::Message)->BaseUI->Content.Get();
    const float h = root->rect().height;
    // Checked before any frame has passed: the opening itself puts the content one full screen
    // height up, so it does not flash at its resting place first.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, h);
    StepFrames(9);
    EXPECT_GT(content->anchoredPosition().y, 0.0f);
    EXPECT_LT(content->anchoredPosition().y, h);
    StepFrames(11);
    manager->ClosePage(UIType::Message);
    StepFrames(14);
    // The way out ends at the same height at which the way in starts.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, h);
}

TEST_F(PageAnimationTest, ABackdropWithoutContentFadesWhileInputComesBackAtOnce) {
    manager->OpenPage(UIType::RateUs);
    EXPECT_TRUE(InputOn());
    // Nothing slides, so InAnimComplete runs inside OpenPage and comes before AddEvent, the
    // reverse of the order on a sliding page.
    EXPECT_EQ(log.back(), "RateUs AddEvent");
    EXPECT_NE(std::find(log.begin(), log.end(), "RateUs InAnimComplete"), log.end());
    Engine::Image* black = Page(UIType::RateUs)->BaseUI->BlackImage.Get();
    // The fade starts from fully clear and goes on over the following frames, although input is
    // already on.
    EXPECT_FLOAT_EQ(black->color().a, 0.0f);
    StepFrames(9);
    EXPECT_GT(black->color().a, 0.2f);
    StepFrames(11);
    // The backdrop stops at 200 of 255, about 0.78, so the screen behind it stays visible.
    EXPECT_NEAR(black->color().a, 200.0f / 255.0f, 1e-4);
}

TEST_F(PageAnimationTest, APageThatDoesNotSlideNeverTouchesInput) {
    // Has to be set before the opening. It takes both animation hooks out of the sequence, and
    // opening and closing each finish within their call, which is why no frames are stepped here.
    Page(UIType::Settings)->Animated = false;
    const size_t start = log.size();
    manager->OpenPage(UIType::Settings);
    EXPECT_TRUE(Page(UIType::Settings)->IsOpening);
    manager->ClosePage(UIType::Settings);
    EXPECT_FALSE(Page(UIType::Settings)->IsOpening) << "hidden at once";
    EXPECT_EQ(LogFrom(start),
              (std::vector<std::string>{"Settings Prepare", "Settings SetVisible(true)", "Settings AddEvent",
                                        "Settings RemoveEvent", "Settings SetVisible(false)", "Settings Clear"}));
}

// Mend: a second close of a closing page does nothing, so the queue's reopening of that page stays.
TEST_F(PageAnimationTest, ASecondCloseOfAClosingPageDoesNothing) {
    manager->OpenPage(UIType::GameFail, UIPolicy::Queue, UI::PageArgs(1));
    // With the queue policy this opening is kept, not refused, and runs with its own argument once
    // the first has closed.
    manager->OpenPage(UIType::GameFail, UIPolicy::Queue, UI::PageArgs(2));
    StepFrames(20);
    const size_t start = log.size();
    manager->ClosePage(UIType::GameFail);
    StepFrames(5);
    // Comes 5 frames into the way out. If it started a second closing, that one would finish later
    // and hide the page the queue has just reopened.
    manager->ClosePage(UIType::GameFail);
    StepFrames(14);
    RecordingPage* page = Page(UIType::GameFail);
    EXPECT_TRUE(page->IsOpening) << "the queued second opening shows";
    EXPECT_EQ(page->LastArgs.GetInt(0), 2);
    // Waits long enough for a leftover callback of the second close to show itself.
    StepFrames(30);
    EXPECT_TRUE(page->IsOpening);
    EXPECT_TRUE(page->BaseUI->Canvas->enabled()) << "no late hiding of the reopened page";
    const std::vector<std::string> lines = LogFrom(start);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GameFail RemoveEvent"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GameFail Clear"), 1);
    // The closed opening is cleared before the queue opens the page again, not after (which would wipe the new
    // opening).
    const auto clear = std::find(lines.begin(), lines.end(), "GameFail Clear");
    const auto prepare = std::find(lines.begin(), lines.end(), "GameFail Prepare");
    // Compares the positions of the two lines in the log; both exist, because the opening shown
    // above has run its Prepare.
    EXPECT_LT(clear - lines.begin(), prepare - lines.begin());
}

// Mend: a closing page takes no clicks, so a double click cannot run a button's action twice.
TEST_F(PageAnimationTest, AClosingPageTakesNoClicks) {
    manager->OpenPage(UIType::Message);
    StepFrames(20);
    // Measured while the content is at rest, so both clicks go to the same spot and differ only in
    // whether the page is closing.
    const Engine::Vector2 ok = ScreenOf(OkOf(UIType::Message));
    Click(ok);
    manager->ClosePage(UIType::Message);
    Click(ok);
    EXPECT_EQ(Page(UIType::Message)->Clicks, 1);
}

// Mend: closing during the slide-in stops it, gives input back at once and skips InAnimComplete.
TEST_F(PageAnimationTest, ClosingDuringTheSlideInStopsIt) {
    manager->OpenPage(UIType::Message);
    // 6 frames are 0.1 s, a third of the way through the slide-in.
    StepFrames(6);
    manager->ClosePage(UIType::Message);
    // No frame is stepped in between: the close itself has to return input, because the stopped
    // slide no longer reaches the end that would do it.
    EXPECT_TRUE(InputOn());
    StepFrames(30);
    EXPECT_EQ(std::find(log.begin(), log.end(), "Message InAnimComplete"), log.end());
    EXPECT_FALSE(Page(UIType::Message)->IsOpening);
    EXPECT_TRUE(InputOn());
    EXPECT_FLOAT_EQ(Page(UIType::Message)->BaseUI->Content->anchoredPosition().y, root->rect().height)
        << "the stopped slide-in does not pull the content back in";
}

// Mend: input stays off while any slide-in runs.
TEST_F(PageAnimationTest, TwoSlidesKeepInputOffUntilBothEnd) {
    manager->OpenPage(UIType::Message);
    StepFrames(6);
    manager->OpenPage(UIType::Settings);
    // The first slide is now 20 frames old and over, while the second has run 14 frames, or 0.233
    // s, and still needs input off. A plain on/off switch would have been turned on by the first
    // one's end.
    StepFrames(14);  // the first has ended
    EXPECT_NE(std::find(log.begin(), log.end(), "Message InAnimComplete [input off]"), log.end())
        << "the first slide has ended while the second still holds input off";
    EXPECT_FALSE(InputOn());
    // Brings the second slide to 20 frames, past its 0.3 s, so nothing holds input any more.
    StepFrames(6);
    EXPECT_TRUE(InputOn());
}

TEST_F(PageAnimationTest, ADestroyedSlidingPageGivesInputBack) {
    manager->OpenPage(UIType::Message);
    EXPECT_FALSE(InputOn());
    // Destroying the page in the middle of its slide means that the slide's end does not arrive,
    // so the hold on input has to be dropped with the page. Otherwise the screen would stay dead.
    Engine::GameObject::Destroy(Page(UIType::Message)->gameObject());
    StepFrames(1);
    EXPECT_TRUE(InputOn());
}

}  // namespace

namespace {

// Every opening of a game page counts for analytics at its preparation, every finished closing at its clear.
class GamePageAnalyticsTest : public PageAnimationTest {
protected:
    void SetUp() override {
        PageAnimationTest::SetUp();
        Data::Analyze::AnalyzeDataManager::Create();
        Platform::Analyze::AnalyzeMgr::Create();
    }
    // Releases in the reverse order of SetUp: the analytics manager before the data manager, and
    // both before the pages.
    void TearDown() override {
        Platform::Analyze::AnalyzeMgr::Release();
        Data::Analyze::AnalyzeDataManager::Release();
        PageAnimationTest::TearDown();
    }
    // As a member it exists before SetUp runs and until after TearDown, so the store is there for
    // the whole life of both managers.
    ScopedStoreRoot store;
};

TEST_F(GamePageAnalyticsTest, OpeningAndFinishedClosingAreCounted) {
    // A reference and not a copy, so the sizes read below include the entries added by the opening
    // and the closing.
    const auto& operations = Store::StoreRoot::Inst->Analyze->UIOperateRound;
    const size_t before = operations.size();
    manager->OpenPage(UIType::Message);
    ASSERT_EQ(operations.size(), before + 1);
    EXPECT_EQ(operations.back(), static_cast<int32_t>(UIType::Message));
    StepFrames(20);
    manager->ClosePage(UIType::Message);
    EXPECT_EQ(operations.size(), before + 1) << "the closing counts once the page has hidden";
    StepFrames(14);
    ASSERT_EQ(operations.size(), before + 2);
    // The entry at index before is the opening's and the last one is the closing's. An opening is
    // stored as the page's type number itself; a closing is stored differently, and GetUIid gets
    // the same page number back from it.
    EXPECT_TRUE(Platform::Analyze::AnalyzeMgr::IsOpenPage(operations[before]));
    EXPECT_FALSE(Platform::Analyze::AnalyzeMgr::IsOpenPage(operations.back()));
    EXPECT_EQ(Platform::Analyze::AnalyzeMgr::GetUIid(operations.back()), static_cast<int32_t>(UIType::Message));
}

}  // namespace
