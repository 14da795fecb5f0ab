// The screen manager over test pages: refusals, the queue, sorting within a layer, names and the forbid
// counter, as one table of cases; then the template refusals and the per-frame walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "framework/config/PropsType.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TestPages.h"

namespace {

using UI::UILayer;
using UI::UIPolicy;
using UI::UIType;

// Drives the screen manager over small recording pages: cases open, close, queue and remove pages,
// step frames past the animations, then check page state, sorting orders, received arguments and
// logged lines. Most cases sit in one table that a single parameterized test runs, each on a
// fixture set up anew. The separate tests at the end cover broken templates, a page class that is
// absent, and pages made during the per-frame walk. Closing takes effect only after the
// out-animation, so a check on what follows a close must step enough frames first.
class ScreenManagerTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Five pages share the dialog layer so that cases can set them against each other for
        // order and queue places, while the top panel has a layer of its own. Help must stay
        // unregistered here, because the refusal case depends on it.
        AddTestPage(UIType::Message, UILayer::Dialog, "TestMessageUI");
        AddTestPage(UIType::Settings, UILayer::Dialog, "TestSettingsUI");
        AddTestPage(UIType::RateUs, UILayer::Dialog, "TestRateUsUI");
        AddTestPage(UIType::QuestionReturn, UILayer::Dialog, "TestQuestionReturnUI");
        AddTestPage(UIType::GameFail, UILayer::Dialog, "TestGameFailUI");
        AddTestPage(UIType::TopPanel, UILayer::TopPanel, "TestTopPanelUI");
    }

public:
    // The table's cases drive the fixture from outside.
    using ScreenFixture::AddTestPage;
    using ScreenFixture::InputOn;
    using ScreenFixture::log;
    using ScreenFixture::manager;
    using ScreenFixture::OrderOf;
    using ScreenFixture::Page;
    using ScreenFixture::StepFrames;
    // At 60 frames a second, 0.3 s is 18 frames, so 20 leaves two to spare. In the same way the
    // 0.2 s out-animation takes 12 frames and gets 14. A longer animation in the manager would
    // need larger numbers here.
    static constexpr int kIn = 20;   // frames past the 0.3 s in-animation
    static constexpr int kOut = 14;  // frames past the 0.2 s out-animation
};

// One row of the table. The function receives the fixture and the log capture as arguments because
// a lambda in a global table has no test object of its own.
struct Case {
    const char* name;
    std::function<void(ScreenManagerTest&, LogCapture&)> run;
};

class ScreenManagerCases : public ScreenManagerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ScreenManagerCases, Run) {
    // This capture holds what the manager logs and starts after SetUp, so registration lines are
    // not in it. The fixture's own log member is something else: the list of calls the pages
    // recorded.
    LogCapture log;
    GetParam().run(*this, log);
}

const Case kCases[] = {
    {"ReopenDuringTheOutAnimationIsRefused",
     [](ScreenManagerTest& t, LogCapture& log) {
         t.manager->OpenPage(UIType::Settings);
         t.StepFrames(t.kIn);
         t.manager->ClosePage(UIType::Settings);
         // Three frames are 0.05 s, well inside the 0.2 s out-animation, so the page is still
         // hiding when it is asked to open again.
         t.StepFrames(3);
         t.manager->OpenPage(UIType::Settings);
         EXPECT_TRUE(log.Contains("[UIManager] Page is opening, Settings"));
         t.StepFrames(t.kOut);
         EXPECT_FALSE(t.Page(UIType::Settings)->IsOpening) << "the refused opening does not keep it open";
     }},
    {"OpeningAnOpenPageKeepsItsArguments",
     [](ScreenManagerTest& t, LogCapture& log) {
         t.manager->OpenPage(UIType::Message, UI::PageArgs("first"));
         t.manager->OpenPage(UIType::Message, UI::PageArgs("second"));
         EXPECT_TRUE(log.Contains("[UIManager] Page is opening, Message"));
         // Pages record the arguments of their last opening, so "first" here shows that the second
         // call was turned away before it reached the page.
         EXPECT_EQ(t.Page(UIType::Message)->LastArgs.GetText(0), "first");
     }},
    {"ClosingAPageNeverOpenedCreatesItHidden",
     [](ScreenManagerTest& t, LogCapture&) {
         t.manager->ClosePage(UIType::RateUs);
         // FindCreatedPage gives null for a page that has not been made, so a result here proves
         // that the close itself created it.
         RecordingPage* page = static_cast<RecordingPage*>(t.manager->FindCreatedPage(UIType::RateUs));
         ASSERT_NE(page, nullptr);
         EXPECT_EQ(page->InitCount, 1);
         EXPECT_FALSE(page->IsOpening);
         EXPECT_FALSE(page->BaseUI->Canvas->enabled());
         // The order matters: the page is hidden before its Init runs, so it cannot show up while
         // being set up.
         EXPECT_EQ(t.log, (std::vector<std::string>{"RateUs SetVisible(false)", "RateUs Init"}));
     }},
    {"OrdersInALayerAre400And405Then400",
     [](ScreenManagerTest& t, LogCapture&) {
         // The dialog layer starts at 400 and each further open page adds 5, which puts the second
         // one at 405.
         t.manager->OpenPage(UIType::Message);
         t.manager->OpenPage(UIType::Settings);
         EXPECT_EQ(t.OrderOf(UIType::Message), 400);
         EXPECT_EQ(t.OrderOf(UIType::Settings), 405);
         t.manager->OpenPage(UIType::TopPanel);
         EXPECT_EQ(t.OrderOf(UIType::TopPanel), 310) << "another layer counts from its own base";
         t.StepFrames(t.kIn);
         t.manager->ClosePage(UIType::Message);
         EXPECT_EQ(t.OrderOf(UIType::Settings), 405) << "the closing page keeps its place until it has hidden";
         // Once the closed page has hidden, the remaining one is numbered again from the start of
         // the layer and drops from 405 to 400.
         t.StepFrames(t.kOut);
         EXPECT_EQ(t.OrderOf(UIType::Settings), 400);
     }},
    {"AQueuedPageWaitsForTheShownOne",
     [](ScreenManagerTest& t, LogCapture&) {
         t.manager->ShowReturnQuestion(UIType::Test);
         t.manager->OpenPage(UIType::GameFail, UIPolicy::Queue);
         EXPECT_TRUE(t.Page(UIType::QuestionReturn)->IsOpening);
         EXPECT_FALSE(t.Page(UIType::GameFail)->IsOpening);
         // Only waiting pages are counted. The shown page has already left the queue, so two
         // requests give a length of 1.
         EXPECT_EQ(t.manager->QueueLength(), 1u);
         t.StepFrames(t.kIn);
         t.manager->ClosePage(UIType::QuestionReturn);
         EXPECT_FALSE(t.Page(UIType::GameFail)->IsOpening) << "not before the shown page has hidden";
         t.StepFrames(t.kOut);
         EXPECT_TRUE(t.Page(UIType::GameFail)->IsOpening);
         EXPECT_TRUE(t.Page(UIType::GameFail)->LastArgs.Empty()) << "it opens with its own argument list";
         EXPECT_EQ(t.Page(UIType::QuestionReturn)->LastArgs.GetEnum<UIType>(0), UIType::Test);
     }},
    {"APageQueuedTwiceOpensTwice",
     [](ScreenManagerTest& t, LogCapture&) {
         // Both requests name the same type, and each queue entry keeps its own arguments. The
         // first opens at once with 1 because nothing is being shown, and the second waits with 2.
         t.manager->OpenPage(UIType::GameFail, UIPolicy::Queue, UI::PageArgs(1));
         t.manager->OpenPage(UIType::GameFail, UIPolicy::Queue, UI::PageArgs(2));
         RecordingPage* page = t.Page(UIType::GameFail);
         EXPECT_EQ(page->LastArgs.GetInt(0), 1);
         t.StepFrames(t.kIn);
         t.manager->ClosePage(UIType::GameFail);
         t.StepFrames(t.kOut);
         EXPECT_TRUE(page->IsOpening);
         EXPECT_EQ(page->LastArgs.GetInt(0), 2);
         EXPECT_EQ(t.manager->QueueLength(), 0u);
     }},
    {"ClosingAQueuedPageDoesNothing",
     [](ScreenManagerTest& t, LogCapture&) {
         t.manager->OpenPage(UIType::QuestionReturn, UIPolicy::Queue);
         t.manager->OpenPage(UIType::GameFail, UIPolicy::Queue);
         t.manager->ClosePage(UIType::GameFail);
         // The close leaves the waiting entry where it is, so the queue cannot be shortened by
         // closing a page before its turn.
         EXPECT_EQ(t.manager->QueueLength(), 1u);
         t.StepFrames(t.kIn);
         t.manager->ClosePage(UIType::QuestionReturn);
         t.StepFrames(t.kOut);
         EXPECT_TRUE(t.Page(UIType::GameFail)->IsOpening) << "it opens when its turn comes";
     }},
    {"AQueuedPageAlreadyOpenHoldsTheQueueUntilItCloses",
     [](ScreenManagerTest& t, LogCapture& log) {
         t.manager->OpenPage(UIType::GameFail);
         // The page is already open from a direct call, so this request cannot open it again and
         // its argument 7 is lost. It still becomes the queue's current page, which is why Message
         // has to wait behind it.
         t.manager->OpenPage(UIType::GameFail, UIPolicy::Queue, UI::PageArgs(7));
         EXPECT_TRUE(log.Contains("[UIManager] Queue page is opening"));
         t.manager->OpenPage(UIType::Message, UIPolicy::Queue);
         EXPECT_FALSE(t.Page(UIType::Message)->IsOpening);
         t.StepFrames(t.kIn);
         t.manager->ClosePage(UIType::GameFail);
         t.StepFrames(t.kOut);
         EXPECT_TRUE(t.Page(UIType::Message)->IsOpening);
         EXPECT_FALSE(t.Page(UIType::GameFail)->IsOpening) << "the dropped arguments do not reopen it";
     }},
    {"UnregisteredTypesAreRefused",
     [](ScreenManagerTest& t, LogCapture& log) {
         t.manager->OpenPage(UIType::Help);
         t.manager->ClosePage(UIType::Help);
         t.manager->RemovePage(UIType::Help);
         EXPECT_EQ(t.manager->GetPage<RecordingPage>(UIType::Help), nullptr);
         // Opening, closing, removing and getting the page each log the same line, hence exactly
         // four.
         EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                 [](const LogCapture::Line& l) { return l.text == "[UIManager] Info is null"; }),
                   4);
     }},
    {"GetPageOfAnotherClassIsNone",
     [](ScreenManagerTest& t, LogCapture&) {
         EXPECT_EQ(t.manager->GetPage<UI::Core::BasePage>(UIType::Message), t.Page(UIType::Message));
         struct OtherPage : UI::GamePage {};
         // RecordingPage does not derive from OtherPage, so the typed lookup must give null
         // instead of a pointer cast to the wrong class.
         EXPECT_EQ(t.manager->GetPage<OtherPage>(UIType::Message), nullptr);
     }},
    {"EmptyAndAbsentNames",
     [](ScreenManagerTest& t, LogCapture& log) {
         EXPECT_EQ(t.manager->QueryTransform(""), nullptr);
         EXPECT_EQ(t.manager->QueryAnimation(""), nullptr);
         EXPECT_TRUE(log.lines.empty()) << "an empty name is silent";
         EXPECT_EQ(t.manager->QueryTransform("GamePlayRound"), nullptr);
         EXPECT_TRUE(log.Contains("[UIManager] 不存在GamePlayRound对应的UI"));
         auto* anim = Engine::GameObject::Create("Arrow")->AddComponent<Engine::Animation>();
         t.manager->AddAnimation("MainPlayPage_RotateArrow", anim);
         // The same object is registered again, so the later lookup returns it whichever
         // registration wins. What is checked is the duplicate line in the log.
         t.manager->AddAnimation("MainPlayPage_RotateArrow", anim);
         EXPECT_TRUE(log.Contains("[UIManager] MainPlayPage_RotateArrow重复注册Transform，注意是否有命名重复"));
         EXPECT_EQ(t.manager->QueryAnimation("MainPlayPage_RotateArrow"), anim);
         // Despite its name, ClearTransform empties the animation names too.
         t.manager->ClearTransform();
         EXPECT_EQ(t.manager->QueryAnimation("MainPlayPage_RotateArrow"), nullptr);
     }},
    {"TheForbidCounterHasNoBounds",
     [](ScreenManagerTest& t, LogCapture&) {
         EXPECT_TRUE(t.manager->CanButton());
         // The count runs 0, 1, 2, 1, 0 and finally -1. Two forbids need two removals before
         // buttons work again.
         t.manager->ForbidButtonHandle();
         t.manager->ForbidButtonHandle();
         t.manager->RemoveForbidButtonHandle();
         EXPECT_FALSE(t.manager->CanButton());
         t.manager->RemoveForbidButtonHandle();
         EXPECT_TRUE(t.manager->CanButton());
         t.manager->RemoveForbidButtonHandle();
         EXPECT_FALSE(t.manager->CanButton()) << "below zero buttons stay forbidden: only exactly 0 allows them";
         EXPECT_EQ(t.manager->ForbidButtonCount(), -1);
     }},
    {"RemovePageRefusesOpenAndQueuedPages",
     [](ScreenManagerTest& t, LogCapture& log) {
         // With nothing shown, the first queued page opens at once and the second waits, which
         // sets up both kinds of refusal with their different log lines.
         t.manager->OpenPage(UIType::QuestionReturn, UIPolicy::Queue);
         t.manager->OpenPage(UIType::GameFail, UIPolicy::Queue);
         t.manager->RemovePage(UIType::QuestionReturn);
         EXPECT_TRUE(log.Contains("[UIManager] Page is opening, removing fail"));
         t.manager->RemovePage(UIType::GameFail);
         EXPECT_TRUE(log.Contains("[UIManager] Page is in queue, removing fail"));
         // Message is neither open nor waiting, so neither refusal applies. Removing the page
         // leaves its registration in place, and that is what lets the later opening build a new
         // one.
         t.manager->RemovePage(UIType::Message);
         t.StepFrames(1);
         EXPECT_EQ(t.manager->FindCreatedPage(UIType::Message), nullptr);
         t.manager->OpenPage(UIType::Message);
         EXPECT_TRUE(t.Page(UIType::Message)->IsOpening) << "a later opening makes it anew";
     }},
    {"CloseAllClosesEverythingAndShowsNoQueuedPage",
     [](ScreenManagerTest& t, LogCapture&) {
         // Three states are covered at once: a page opened directly, one shown by the queue and
         // one still waiting.
         t.manager->OpenPage(UIType::Message);
         t.manager->OpenPage(UIType::QuestionReturn, UIPolicy::Queue);
         t.manager->OpenPage(UIType::GameFail, UIPolicy::Queue);
         t.manager->CloseAll();
         // 34 frames cover the out-animation plus a full in-animation, long enough for the waiting
         // page to have appeared if CloseAll had left it in the queue.
         t.StepFrames(t.kOut + t.kIn);
         EXPECT_FALSE(t.Page(UIType::Message)->IsOpening);
         EXPECT_FALSE(t.Page(UIType::QuestionReturn)->IsOpening);
         EXPECT_FALSE(t.Page(UIType::GameFail)->IsOpening);
         EXPECT_TRUE(t.manager->OpenPagesOf(UILayer::Dialog).empty());
         EXPECT_TRUE(t.InputOn());
     }},
    {"ShowOperationsPassTheirArgumentsInPageOrder",
     [](ScreenManagerTest& t, LogCapture&) {
         t.AddTestPage(UIType::PropsBuy, UILayer::Dialog, "TestPropsBuyUI");
         t.AddTestPage(UIType::QuestionMessage, UILayer::Dialog, "TestQuestionMessageUI");
         int bought = 0;
         // id, price, have, yes, count, advertisement, yes only, paying prop
         t.manager->ShowPropsBuyMessage(
             7, 30, 12, [&bought] { ++bought; }, 2, nullptr, true, Config::PropsType::Coin);
         const UI::PageArgs& buy = t.Page(UIType::PropsBuy)->LastArgs;
         // The reads below use fixed places, so the case stops here if the list has another
         // length.
         ASSERT_EQ(buy.Count(), 8u);
         EXPECT_EQ(buy.GetInt(0), 7);
         EXPECT_EQ(buy.GetInt(1), 2) << "the count moves to place 1";
         EXPECT_EQ(buy.GetInt(2), 30);
         EXPECT_EQ(buy.GetInt(3), 12);
         buy.GetCallback(4)();
         EXPECT_EQ(bought, 1);
         // The null advertisement callback still takes up place 5. Dropping it would shift the
         // flag and the paying prop down by one.
         EXPECT_FALSE(buy.GetCallback(5));
         EXPECT_EQ(buy.GetFlag(6), true);
         EXPECT_EQ(buy.GetEnum<Config::PropsType>(7), Config::PropsType::Coin);
         t.manager->ShowQuestionMessage("text", nullptr, nullptr, false, "icon", "yes", "no");
         const UI::PageArgs& question = t.Page(UIType::QuestionMessage)->LastArgs;
         // Here the arguments keep the order of the call: text, two callbacks and a flag fill
         // places 0 to 3, so the icon is at 4 and the "no" label at 6.
         EXPECT_EQ(question.GetText(4), "icon");
         EXPECT_EQ(question.GetText(6), "no");
         t.manager->ShowRateUs([] {});
         EXPECT_EQ(t.Page(UIType::RateUs)->LastArgs.KindAt(0), "callback");
     }},
    {"ResizeMatchSetsMatchHeightOnlyOnALowScreen",
     [](ScreenManagerTest& t, LogCapture&) {
         // 0.25 is neither end of the range, so a value left alone can be told from one that was
         // set. Passing false leaves the scaler as it is and does not reset it to 0.
         t.manager->UIScaler->SetMatchWidthOrHeight(0.25f);
         t.manager->ResizeMatch(false);
         EXPECT_FLOAT_EQ(t.manager->UIScaler->matchWidthOrHeight(), 0.25f);
         t.manager->ResizeMatch(true);
         EXPECT_FLOAT_EQ(t.manager->UIScaler->matchWidthOrHeight(), 1.0f);
     }},
    {"HomePanelFlagAndLoadingEnd",
     [](ScreenManagerTest& t, LogCapture&) {
         EXPECT_TRUE(t.manager->IsOpenLoading);
         t.manager->SetHomePanelOpen(true);
         EXPECT_TRUE(t.manager->IsOpenHomePanel);
         t.manager->SetLoadingEnd();
         EXPECT_FALSE(t.manager->IsOpenLoading);
     }},
};

// The row's name becomes the last part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ScreenManagerCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST_F(ScreenManagerTest, BrokenTemplatesGiveOneLineAndNoPage) {
    struct Broken {
        UIType type;
        const char* name;
        TestTemplate t;
        bool write;
        const char* why;
    };
    // Each row breaks a single thing and leaves the other template parts at their defaults, so the
    // reason logged can only come from that part. The first row writes no file at all.
    const Broken cases[] = {
        {UIType::Help, "TestMissingUI", {}, false, "does not load"},
        {UIType::Debug, "TestNoBindingUI", {.binding = false}, true, "has no TestNoBindingUI binding"},
        {UIType::PreloadAd, "TestNoCanvasUI", {.canvas = false}, true, "has no Canvas"},
        {UIType::LevelUp, "TestNoRaycasterUI", {.raycaster = false}, true, "has no GraphicRaycaster"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        manager->AddInfo({c.type,
                          UILayer::Dialog,
                          UI::Core::UIPageClass::Of<RecordingPage>("RecordingPage"),
                          {c.name, typeid(TestPageUI), nullptr},
                          UIPolicy::Default});
        // The template is written after the page is registered, which works because it is read
        // when the page is made, not when it is described.
        if (c.write) content->Write(std::string("Prefab/Page/") + c.name + ".json", c.t.Json());
        LogCapture log;
        manager->OpenPage(c.type);
        ASSERT_EQ(log.lines.size(), 1u);
        const std::string expected = "[UIManager] " + UI::UITypeName(c.type) + ": the page template Prefab/Page/";
        EXPECT_NE(log.lines[0].text.find(expected), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(c.why), std::string::npos) << log.lines[0].text;
        EXPECT_EQ(manager->FindCreatedPage(c.type), nullptr);
        // The look-up waits one frame for the refused instance to be destroyed. A leftover would
        // also be found by the rows that follow.
        StepFrames(1);
        EXPECT_EQ(Engine::GameObject::Find("UIRoot/Layer400/Page"), nullptr) << "the refused instance is gone";
    }
}

TEST_F(ScreenManagerTest, APageWithoutItsClassIsNotMade) {
    manager->LoadInfo();  // the game's own table keeps its first descriptions for the test pages above
    // The capture starts after LoadInfo, so the single expected line can only come from the
    // opening.
    LogCapture log;
    manager->OpenPage(UIType::Help);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("the page class HelpPage is not part of this build"), std::string::npos);
}

TEST_F(ScreenManagerTest, ThePerFrameWalkCallsOpenPagesAndSurvivesPagesMadeDuringIt) {
    // Counts its update calls and can run an action inside one. The count goes up before the
    // action, so a page opened by that action finds this call already counted.
    struct CountingPage : RecordingPage {
        std::function<void()> onUpdate;
        int updates = 0;
        void OnUpdate() override {
            ++updates;
            if (onUpdate) onUpdate();
        }
    };
    // Both pages borrow templates of the pages from SetUp but use types not registered there,
    // because the first description of a type is the one kept.
    manager->AddInfo({UIType::Debug,
                      UILayer::DialogHigh,
                      UI::Core::UIPageClass::Of<CountingPage>("CountingPage"),
                      {"TestMessageUI", typeid(TestPageUI), nullptr},
                      UIPolicy::Default});
    manager->AddInfo({UIType::PreloadAd,
                      UILayer::DialogHigh,
                      UI::Core::UIPageClass::Of<CountingPage>("CountingPage"),
                      {"TestSettingsUI", typeid(TestPageUI), nullptr},
                      UIPolicy::Default});
    manager->OpenPage(UIType::Debug);
    auto* first = manager->GetPage<CountingPage>(UIType::Debug);
    // Opening a page from inside an update adds to the manager's pages while it is walking through
    // them, which is the situation under test.
    first->onUpdate = [this] { manager->OpenPage(UIType::PreloadAd); };
    StepFrames(1);
    auto* second = manager->GetPage<CountingPage>(UIType::PreloadAd);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 0) << "a page made during the walk is first called next frame";
    // The action is cleared so that the next frame only counts calls and does not ask for the
    // second page again.
    first->onUpdate = nullptr;
    StepFrames(1);
    EXPECT_EQ(second->updates, 1);
    manager->ClosePage(UIType::Debug);
    StepFrames(2);
    // One call in the first frame, one in the second and two after the close make 4. Those last
    // two frames last about 0.03 s, well short of the 0.2 s out-animation.
    EXPECT_EQ(first->updates, 4) << "a closing page is called while its out-animation runs";
}

}  // namespace
