// The tutorial's triggers over the real managers of a started game, with the record flags set by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/RateUsDataManager.h"
#include "control/data/TaskDataManager.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "screens/core/BasePage.h"
#include "screens/core/UIManager.h"
#include "screens/pages/GuideInfoPage.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/ControllerFixture.h"
#include "tutorial/GuideManager.h"

namespace {

using Data::Play::WaitBlockType;
using Logic::Guide::GuideManager;
using Message::MessageCmd;
using Message::Messager;

// Writes the announcements and hints the triggers send.
class Heard {
public:
    // Commands without a payload are added by argument, while OnTaskUnlock carries the task number
    // and uses the template form. The subscriptions hold this object's address, so it must not be
    // copied or moved while they stand.
    Heard() {
        Messager::Add(MessageCmd::OnHammerUnlock, this, &Heard::Hammer);
        Messager::Add(MessageCmd::OnDyeUnlock, this, &Heard::Dye);
        Messager::Add(MessageCmd::OnHolderHintShow, this, &Heard::Holder);
        Messager::Add<MessageCmd::OnTaskUnlock>(this, &Heard::Task);
    }
    // Mirrors the constructor one for one. A subscription left behind would call into a destroyed
    // object.
    ~Heard() {
        Messager::Remove(MessageCmd::OnHammerUnlock, this, &Heard::Hammer);
        Messager::Remove(MessageCmd::OnDyeUnlock, this, &Heard::Dye);
        Messager::Remove(MessageCmd::OnHolderHintShow, this, &Heard::Holder);
        Messager::Remove<MessageCmd::OnTaskUnlock>(this, &Heard::Task);
    }
    void Hammer() { lines.push_back("hammer"); }
    void Dye() { lines.push_back("dye"); }
    void Holder() { lines.push_back("holder"); }
    void Task(int32_t task) { lines.push_back("task " + std::to_string(task)); }
    std::vector<std::string> lines;
};

// Gives each test a launched game that is ready for a turn, with the listener attached.
class GuideTriggersTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        Launch();
        Logic().StartGame(true, Logic::StartGameFrom::HomePage, 321);
        ASSERT_TRUE(WaitReady());
        // Created last, so that announcements sent while the game starts don't end up in the lines
        // a test compares.
        heard = std::make_unique<Heard>();
    }
    void TearDown() override {
        // Unsubscribes while the game is still up, before the base fixture takes it down.
        heard.reset();
        ControllerFixture::TearDown();
    }
    static GuideManager& Guides() { return *GuideManager::Instance; }
    static Data::Guide::GuideDataManager& Record() { return *Data::Guide::GuideDataManager::Instance; }
    static Store::PropsData& Props() { return *Store::StoreRoot::Inst->Props; }
    // Answers false for a page that was never created as well as for one that is closed. The type
    // is written whenever the page exists, even if it isn't open, and is otherwise left as the
    // caller set it.
    static bool GuideInfoOpen(UI::GuideInfoType* type = nullptr) {
        auto* page = dynamic_cast<UI::GuideInfoPage*>(UI::UIManager::Instance->FindCreatedPage(UI::UIType::GuideInfo));
        if (page && type) *type = page->Type();
        return page && page->IsOpening;
    }
    std::unique_ptr<Heard> heard;
};

// CheckGuideForLevel only queues, while GuideForLevel also starts the first guide in the queue.
// The second guide then waits for the delay the first one asked for: 60 frames are too few for its
// 2 s, 130 are enough.
TEST_F(GuideTriggersTest, UnlockGuidesQueueOnceInOrderAndRunOneAtATime) {
    Props().HammerUnlock = true;
    Props().DyeUnlock = true;
    Guides().CheckGuideForLevel();
    Guides().CheckGuideForLevel();  // a second check before they ran queues nothing more
    EXPECT_EQ(Guides().QueuedGuideCount(), 2);
    Guides().GuideForLevel();
    EXPECT_EQ(heard->lines, std::vector<std::string>({"hammer"})) << "the hammer's guide runs at once";
    EXPECT_TRUE(Record().HasHammerGuided());
    EXPECT_FALSE(Record().HasDyeGuided());
    StepFrames(60);
    EXPECT_EQ(heard->lines.size(), 1u) << "the dye waits out the hammer's 2 s";
    StepFrames(70);
    EXPECT_EQ(heard->lines, std::vector<std::string>({"hammer", "dye"}));
    EXPECT_TRUE(Record().HasDyeGuided());
    // Their record flags keep them from coming back.
    Guides().GuideForLevel();
    StepFrames(130);
    EXPECT_EQ(heard->lines.size(), 2u);
}

// The cases share one game and run in turn, so each has to leave the queue empty for the next.
// Every guide goes through the same states: locked, queued once, run and recorded, then refused.
TEST_F(GuideTriggersTest, EachUnlockGuideRunsOnceItsUnlockIsSetAndMarksItsRecord) {
    struct Case {
        const char* what;
        std::function<void()> unlock;
        std::function<void()> trigger;
        std::function<bool()> done;
    };
    GuideManager& g = Guides();
    Data::Guide::GuideDataManager& r = Record();
    const Case cases[] = {
        {"star chest", [] { Props().StarUnlock = true; }, [&g] { g.TryStarChestGuide(); },
         [&r] { return r.HasStarChestGuided(); }},
        {"eliminate group", [] { Props().ElimGroupUnlock = true; }, [&g] { g.TryElimGroupGuide(); },
         [&r] { return r.HasElimGroupGuided(); }},
        {"level chest", [] { Store::StoreRoot::Inst->Level->LevelChestUnlock = true; },
         [&g] { g.TryLevelChestGuide(); }, [&r] { return r.HasLevelChestGuided(); }},
        {"shop advertisement", [] { Store::StoreRoot::Inst->Shop->ShopAdUnlock = true; },
         [&g] { g.TryShopAdGuide(); }, [&r] { return r.HasShopAdGuided(); }},
        {"bomb star", [] { Store::StoreRoot::Inst->Play->BombStarUnlock = true; }, [&g] { g.TryBombStarGuide(); },
         [&r] { return r.HasBombStarGuided(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.trigger();
        EXPECT_EQ(g.QueuedGuideCount(), 0) << "locked: nothing is queued";
        c.unlock();
        c.trigger();
        c.trigger();
        EXPECT_EQ(g.QueuedGuideCount(), 1);
        // The record is set while the guide runs, not after its delay, so it can be checked
        // without stepping a frame.
        g.StartNextGuide();
        EXPECT_TRUE(c.done());
        // Lets the guide's delay run out, so that it can't start something in the middle of the
        // next case.
        StepFrames(70);
        c.trigger();
        EXPECT_EQ(g.QueuedGuideCount(), 0) << "its record keeps it from coming back";
    }
}

// A counter of -1 stands for unlocked but not yet introduced. Running the guide moves it to 0, a
// value that doesn't queue, so the counter itself keeps the guide from coming back.
TEST_F(GuideTriggersTest, ATaskGuideIsQueuedOnlyForAnUnlockedCounterOfExactlyMinusOne) {
    struct Case {
        int32_t counter;
        bool queued;
    };
    for (const Case c : {Case{-2, false}, Case{0, false}, Case{7, false}, Case{-1, true}}) {
        SCOPED_TRACE(c.counter);
        heard->lines.clear();
        Data::Task::TaskDataManager::Instance->SetBlueTaskNum(c.counter);
        Guides().TryBlueTaskGuide();
        EXPECT_EQ(Guides().QueuedGuideCount(), c.queued ? 1 : 0);
        // For the three refused values the queue is empty and this does nothing, which leaves both
        // the lines and the counter untouched.
        Guides().StartNextGuide();
        EXPECT_EQ(heard->lines, c.queued ? std::vector<std::string>{"task 2"} : std::vector<std::string>{});
        EXPECT_EQ(Data::Task::TaskDataManager::Instance->BlueTaskNum(), c.queued ? 0 : c.counter);
        StepFrames(70);  // past its next-guide delay
    }
}

// Each showing takes one from the remaining count and adds one to the shown count. After the
// opening board they stand at 2 and 1; two of the five rounds below bring them to 0 and 3, and the
// other three change nothing.
TEST_F(GuideTriggersTest, ThePlayHintAfterTheLessonShowsAtTheFirstThreeRoundEndsOnly) {
    // The opening board's round end was the first.
    EXPECT_EQ(Record().ShowHintAfterDragGuide(), 2);
    EXPECT_EQ(Record().ShowGuidePlayHintNum(), 1);
    for (int round = 0; round < 5; ++round) {
        Guides().GuideForRound();
        StepFrames(70);
    }
    EXPECT_EQ(Record().ShowGuidePlayHintNum(), 3);
    EXPECT_EQ(Record().ShowHintAfterDragGuide(), 0);
    EXPECT_EQ(Guides().QueuedGuideCount(), 0);
}

TEST_F(GuideTriggersTest, TheHolderHintShowsForAHighBoardEvenWhenTheRightBlockFits) {
    Data::Play::PlayDataManager& model = Model();
    ASSERT_NE(model.BlockPanel->Get(WaitBlockType::Right), nullptr);
    // Using up the other two slots leaves the right block as the only one the hint can depend on.
    model.BlockDone(WaitBlockType::Middle);
    model.BlockDone(WaitBlockType::Left);
    Guides().TryShowHolderHint();
    EXPECT_TRUE(heard->lines.empty()) << "a low board with a fitting block: no hint";
    // A single cell at height 9 is enough to make the board count as high.
    ASSERT_TRUE(model.GridData->FillBlock(0, 9, BlockFromOffsets({{0, 0}})).has_value());
    // Confirms that the block still fits, so the hint below can only come from the height.
    ASSERT_TRUE(model.IsBlockCanUse(WaitBlockType::Right, false));
    Guides().TryShowHolderHint();
    EXPECT_EQ(heard->lines, std::vector<std::string>({"holder"}));
}

// The help page has not been created in this game. The triggers neither create it nor use up the
// holder guide's record.
TEST_F(GuideTriggersTest, TheHelpPageTriggersWaitForTheHelpPageAndMarkNothing) {
    Guides().GuideForAfterHolder();
    Guides().GuideForClickGrid(0, 0);
    EXPECT_FALSE(Record().HasHolderGuide());
    EXPECT_EQ(UI::UIManager::Instance->FindCreatedPage(UI::UIType::Help), nullptr);
}

// Two attempts queue one guide. The flag is cleared by the guide itself, so it stays set until a
// game start runs the queue.
TEST_F(GuideTriggersTest, TheRateUsGuideIsOnlyQueuedAtTheGameEndAndRunsAtTheNextStart) {
    Data::RateUs::RateUsDataManager::Instance->SetShowRateUs(true);
    Guides().TryRateUsGuide();
    Guides().TryRateUsGuide();
    EXPECT_EQ(Guides().QueuedGuideCount(), 1);
    EXPECT_TRUE(Data::RateUs::RateUsDataManager::Instance->ShowRateUs()) << "nothing runs it yet";
    Guides().CheckStartGameAfterInit();
    EXPECT_EQ(Guides().QueuedGuideCount(), 0);
    EXPECT_FALSE(Data::RateUs::RateUsDataManager::Instance->ShowRateUs());
}

TEST_F(GuideTriggersTest, TheGuideInfoPageOpensAtTheRoundEndAfterItWasEnabledUnlessGuidesAreSkipped) {
    Guides().GuideForRound();
    EXPECT_FALSE(GuideInfoOpen());
    Record().SetSkipGuide(true);
    Guides().SetGuideInfoPanelEnable();
    // The request survives this refused round: the page opens further down without being enabled
    // again.
    Guides().GuideForRound();
    EXPECT_FALSE(GuideInfoOpen()) << "skipped tutorials show no page";
    Record().SetSkipGuide(false);
    Guides().GuideForRound();
    // Starts as a different type, so the check below proves that the page's own type was read.
    UI::GuideInfoType type = UI::GuideInfoType::NoDownLine;
    EXPECT_TRUE(GuideInfoOpen(&type));
    EXPECT_EQ(type, UI::GuideInfoType::Guide);
    EXPECT_TRUE(Store::StoreRoot::Inst->Analyze->FirstDragAfterGuideDragFinish);
}

// Three conditions have to hold together. Round 5 without an elimination is too early, round 6
// with one elimination round is refused, and round 6 with none opens the page.
TEST_F(GuideTriggersTest, TheNoEliminationPageOpensInRoundSixOfTheFirstGameWithoutAnElimination) {
    // A reference to the live record, so these writes are what the trigger reads.
    Store::AnalyzeData& a = Data::Analyze::AnalyzeDataManager::Instance->Data();
    a.GameCount = 1;
    a.ElimRoundsInFiveRound = 0;
    a.GameRound = 5;
    Guides().TryShowNoElimHint();
    EXPECT_FALSE(GuideInfoOpen());
    a.GameRound = 6;
    a.ElimRoundsInFiveRound = 1;
    Guides().TryShowNoElimHint();
    EXPECT_FALSE(GuideInfoOpen());
    a.ElimRoundsInFiveRound = 0;
    Guides().TryShowNoElimHint();
    UI::GuideInfoType type = UI::GuideInfoType::Guide;
    EXPECT_TRUE(GuideInfoOpen(&type));
    EXPECT_EQ(type, UI::GuideInfoType::NoElim);
    EXPECT_EQ(Store::StoreRoot::Inst->Guide->NoElimGuideShowRound, 6);
}

// The answer is true only for the call that queued the guide; a locked or already queued one gives
// false.
TEST_F(GuideTriggersTest, AnAnimationGuideAnswersWhetherItQueued) {
    EXPECT_FALSE(Guides().TryHammerAnimGuide()) << "the hammer is locked";
    Props().HammerUnlock = true;
    EXPECT_TRUE(Guides().TryHammerAnimGuide());
    EXPECT_FALSE(Guides().TryHammerAnimGuide()) << "already queued";
    Guides().StartNextGuide();
    EXPECT_TRUE(Record().HasHammerAnimGuided());
}

TEST_F(GuideTriggersTest, TheLowQuestionnaireTriggerSetsItsFlagEvenWhenItDoesNotAct) {
    Store::QuestionData& q = *Store::StoreRoot::Inst->Question;
    q.ShowLowQuestion = false;
    // The install day is today in a fresh folder and level 1 is below the first questionnaire level.
    EXPECT_TRUE(Guides().TryLowQuestionGuide());
    EXPECT_TRUE(q.ShowLowQuestion);
    EXPECT_FALSE(Guides().TryLowQuestionGuide());
    EXPECT_FALSE(Guides().TryHighQuestionGuide()) << "level 1 is below the second questionnaire level";
    // Unlike the low questionnaire, the refused high one leaves its flag alone.
    EXPECT_FALSE(q.ShowHighQuestion);
    EXPECT_FALSE(Guides().TryReturnQuestionGuide()) << "today is the install day, not the day after";
}

}  // namespace
