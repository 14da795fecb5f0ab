/*
 * Checks how the guide data counts rounds, raises the elimination, rotation and holder hints, and
 * hides them again. The tests drive the manager through its update calls and look at two results:
 * the counters in the saved guide record and the messages sent through Messager, which a listener
 * writes down in order. Round counters carry over from one call to the next, so the order of the
 * calls decides when a hint rises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/data/GuideDataManager.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "tests/fixtures/ScopedStoreRoot.h"

using Data::Guide::GuideDataManager;
using Message::MessageCmd;
using Message::Messager;

namespace {

// Writes every hint message as "Name" or "Name(isDelay)".
class HintListener {
public:
    // Registers this object's address, so the listener has to stay in place while it lives. Each
    // Add here needs its matching Remove in the destructor.
    HintListener() {
        Messager::Add(MessageCmd::OnElimHintShow, this, &HintListener::ElimShow);
        Messager::Add(MessageCmd::OnRotateHintShow, this, &HintListener::RotateShow);
        Messager::Add(MessageCmd::OnHolderHintShow, this, &HintListener::HolderShow);
        Messager::Add(MessageCmd::OnElimHintHide, this, &HintListener::ElimHide);
        Messager::Add(MessageCmd::OnRotateHintHide, this, &HintListener::RotateHide);
        Messager::Add(MessageCmd::OnHolderHintHide, this, &HintListener::HolderHide);
    }
    // Runs also when a failed assertion leaves the test early, so no message can reach a listener
    // that is gone.
    ~HintListener() {
        Messager::Remove(MessageCmd::OnElimHintShow, this, &HintListener::ElimShow);
        Messager::Remove(MessageCmd::OnRotateHintShow, this, &HintListener::RotateShow);
        Messager::Remove(MessageCmd::OnHolderHintShow, this, &HintListener::HolderShow);
        Messager::Remove(MessageCmd::OnElimHintHide, this, &HintListener::ElimHide);
        Messager::Remove(MessageCmd::OnRotateHintHide, this, &HintListener::RotateHide);
        Messager::Remove(MessageCmd::OnHolderHintHide, this, &HintListener::HolderHide);
    }
    void ElimShow() { heard.push_back("OnElimHintShow"); }
    void RotateShow() { heard.push_back("OnRotateHintShow"); }
    void HolderShow() { heard.push_back("OnHolderHintShow"); }
    // Hide messages carry a flag and show messages carry nothing, so the handler signatures differ
    // in the same way.
    void ElimHide(bool isDelay) { heard.push_back(Hide("OnElimHintHide", isDelay)); }
    void RotateHide(bool isDelay) { heard.push_back(Hide("OnRotateHintHide", isDelay)); }
    void HolderHide(bool isDelay) { heard.push_back(Hide("OnHolderHintHide", isDelay)); }

    // In order of arrival and never emptied by the listener itself; a test clears it to look at
    // one step alone.
    std::vector<std::string> heard;

private:
    // For example, OnRotateHintHide with true becomes "OnRotateHintHide(true)", so one string
    // comparison checks both the message and its flag.
    static std::string Hide(const char* name, bool isDelay) {
        return std::string(name) + (isDelay ? "(true)" : "(false)");
    }
};

class GuideDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuideDataManager::Create();
        data = GuideDataManager::Instance;
    }
    void TearDown() override { GuideDataManager::Release(); }

    // A reference to the live record: writing through it changes what the manager reads next.
    Store::GuideData& record() { return *Store::StoreRoot::Inst->Guide; }
    // Raises all three hints: four rounds without a combo at level 1, five without a rotation at level 3, and the
    // holder hint on request.
    void ShowAllHints() {
        // Level 1 rounds count only towards the elimination hint and level 3 rounds only towards
        // the rotation hint, so the two loops do not disturb each other. Both counters are back at
        // 0 after raising, which lets a test call this again once the hints are hidden.
        for (int i = 0; i < 4; ++i) data->UpdateForRound(true, false, 1, 0, false, true);
        for (int i = 0; i < 5; ++i) data->UpdateForRound(true, false, 3, 0, false, true);
        data->ShowHolderGuide();
    }

    ScopedStoreRoot store;
    GuideDataManager* data = nullptr;
};

TEST_F(GuideDataManagerTest, CreationCountsTheNextGuideDoneAndWorksOnTheRecordItself) {
    // Already true without any call from the test: creating the manager sets it.
    EXPECT_TRUE(record().HasNextGuided);
    EXPECT_FALSE(data->CanRotate());
    EXPECT_FALSE(data->IsElimHintShown());
    // No copy: a write through the manager is in the record, and a change of the record is read back.
    data->FinishDragGuide();
    EXPECT_TRUE(record().HasDragGuided);
    // Takes back the finished drag guide, so the flag just seen as true in the record reads false
    // again.
    data->ReloadDragGuide();
    EXPECT_FALSE(data->HasDragGuided());
    record().NoElimNum = 7;
    EXPECT_EQ(data->NoElimNum(), 7);
    data->SetFirstLightningRound(12);
    EXPECT_EQ(record().FirstLightningRound, 12);
    data->FinishLevelBoxGuide();
    EXPECT_TRUE(record().HasLevelChestGuided);
    data->SkipAllGuide();
    EXPECT_TRUE(data->SkipGuide());
    data->FinishStartRotateGuide();
    EXPECT_TRUE(data->StartRotateGuide());
    data->Init();
    EXPECT_FALSE(data->StartRotateGuide());  // session state only
}

TEST_F(GuideDataManagerTest, TheRoundRuleRaisesEachHintOnItsRoundAndCountsOnlyNormalRoundsOfTheFirstGame) {
    // The first five fields are passed to UpdateForRound; the rest are what the record and the
    // listener must show afterwards.
    struct Round {
        bool isNormal, firstGame;
        int32_t lv, combos;
        bool rotate;
        // Raising a hint sets its counter back to 0 within the same round, so the fourth round
        // without a combo reads 0 and not 4.
        int32_t noElim, noRotate, roundsCounted;
        std::vector<std::string> heard;  // messages of this round
    };
    // Each row is one round end after the previous; roundsCounted is RoundAfterRotateGuide.
    const std::vector<Round> rounds = {
        {false, true, 1, 0, false, 0, 0, 0, {}},  // not a normal round: nothing changes
        {true, false, 1, 0, false, 0, 0, 0, {}},  // not the first game: nothing changes
        {true, true, 1, 0, false, 1, 0, 1, {}},
        {true, true, 1, 0, false, 2, 0, 2, {}},
        {true, true, 1, 0, false, 3, 0, 3, {}},
        {true, true, 1, 2, false, 0, 0, 4, {}},  // a combo starts the count again
        {true, true, 1, 0, false, 1, 0, 5, {}},
        {true, true, 0, 0, false, 2, 0, 6, {}},  // below level 1 counts as level 1
        {true, true, 1, 0, false, 3, 0, 7, {}},
        {true, true, 1, 0, false, 0, 0, 8, {"OnElimHintShow"}},  // the 4th in a row
        {true, true, 2, 0, false, 0, 1, 9, {}},
        {true, true, 3, 0, true, 0, 0, 10, {}},  // a rotation starts it again
        {true, true, 3, 0, false, 0, 1, 11, {}},
        {true, true, 4, 0, false, 0, 2, 12, {}},
        {true, true, 4, 0, false, 0, 3, 13, {}},
        {true, true, 2, 0, false, 0, 4, 14, {}},
        {true, true, 2, 0, false, 0, 0, 15, {"OnRotateHintShow"}},  // the 5th
        {true, true, 5, 0, false, 0, 0, 16, {}},  // level 5: only the counters of rounds
        {true, true, 9, 0, false, 0, 0, 17, {}},
    };
    // One listener serves all rows and is cleared before each, so a message sent in a round with
    // an empty list fails that row.
    HintListener listener;
    int32_t row = 0;
    for (const Round& r : rounds) {
        listener.heard.clear();
        // The record is not reset between rows. A row added in the middle shifts the expected
        // counts of those after it.
        data->UpdateForRound(r.isNormal, true, r.lv, r.combos, r.rotate, r.firstGame);
        EXPECT_EQ(record().NoElimNum, r.noElim) << "row " << row;
        EXPECT_EQ(record().NoRotateNum, r.noRotate) << "row " << row;
        EXPECT_EQ(record().RoundAfterRotateGuide, r.roundsCounted) << "row " << row;
        EXPECT_EQ(listener.heard, r.heard) << "row " << row;
        ++row;
    }
    EXPECT_EQ(record().ElimHintShowNum, 1);
    EXPECT_EQ(record().RotateHintShowNum, 1);
    // -1 right after raising, then counted on: the elimination hint rose 9 counted rounds before the end.
    EXPECT_EQ(record().RoundAfterElimHintShow, 8);
    // The rotation hint rose at counted round 15 of 17, so two more rounds take its counter from
    // -1 to 1.
    EXPECT_EQ(record().RoundAfterRotateHintShow, 1);
    // Nothing in the later rounds hides a hint, not even the round with a rotation at level 3:
    // hiding belongs to the separate update calls for moves, rotations, props, new games and game
    // ends.
    EXPECT_TRUE(data->IsElimHintShown());
    EXPECT_TRUE(data->IsRotateHintShown());
}

TEST_F(GuideDataManagerTest, MovingABlockHidesTheShownHintsInOrderWithTheirDelays) {
    HintListener listener;
    // With no hint shown, a move sends nothing, so listeners need not expect a hide without a show
    // before it.
    data->UpdateForMoveBlock();
    EXPECT_TRUE(listener.heard.empty());
    ShowAllHints();
    // Drops the show messages that raising the hints has just sent, leaving only the hides to
    // compare.
    listener.heard.clear();
    data->UpdateForMoveBlock();
    EXPECT_EQ(listener.heard, std::vector<std::string>({"OnElimHintHide(false)", "OnRotateHintHide(true)",
                                                        "OnHolderHintHide(false)"}));
    data->UpdateForMoveBlock();  // each hides once
    // The list was not cleared after the first move, so a size still at 3 means the second move
    // added nothing.
    EXPECT_EQ(listener.heard.size(), 3u);

    // A rotation and a prop use hide the same three.
    ShowAllHints();
    listener.heard.clear();
    data->UpdateForRotate();
    EXPECT_EQ(listener.heard.size(), 3u);
    ShowAllHints();
    listener.heard.clear();
    data->UpdateForUseProps();
    EXPECT_EQ(listener.heard.size(), 3u);
}

TEST_F(GuideDataManagerTest, TheHolderMoveHidesOnlyTheHolderHint) {
    ShowAllHints();
    // Created after the hints are raised, so it hears no show messages and needs no clearing.
    HintListener listener;
    data->UpdateForHolder();
    EXPECT_EQ(listener.heard, std::vector<std::string>({"OnHolderHintHide(false)"}));
    EXPECT_TRUE(data->IsElimHintShown());
}

TEST_F(GuideDataManagerTest, ANewGameKeepsTheHolderHintAndAGameEndHidesEverything) {
    ShowAllHints();
    // Raising the hints left both counters at 0; they are set to other values so that the reset by
    // the new game can be seen.
    record().NoElimNum = 2;
    record().NoRotateNum = 3;
    HintListener listener;
    data->UpdateForNewGame();
    EXPECT_EQ(listener.heard, std::vector<std::string>({"OnElimHintHide(false)", "OnRotateHintHide(true)"}));
    EXPECT_EQ(record().NoElimNum, 0);
    EXPECT_EQ(record().NoRotateNum, 0);
    // The new game sent no hide for the holder hint, and its shown state has to agree with that.
    EXPECT_TRUE(data->IsHolderHintShown());

    // Brings back the two hints the new game hid, so that the game end has all three to hide.
    ShowAllHints();
    // Any value other than -1 will do here: the game end must put both rounds back to -1, the mark
    // for none.
    record().NoElimGuideShowRound = 6;
    record().NoSpikesGuideShowRound = 4;
    listener.heard.clear();
    data->UpdateForGameEnd();
    EXPECT_EQ(listener.heard, std::vector<std::string>({"OnElimHintHide(false)", "OnRotateHintHide(true)",
                                                        "OnHolderHintHide(false)"}));
    EXPECT_EQ(record().NoElimGuideShowRound, -1);
    EXPECT_EQ(record().NoSpikesGuideShowRound, -1);
    EXPECT_FALSE(record().HasFirstLightningHint);  // no lightning element was pointed at
    // The same game end call now gives the other result, because a first lightning round is set:
    // the hint is booked as given.
    data->SetFirstLightningRound(3);
    data->UpdateForGameEnd();
    EXPECT_TRUE(record().HasFirstLightningHint);
}

TEST_F(GuideDataManagerTest, TheHintAfterTheDragTutorialAndTheLightningRounds) {
    // Three showings are allowed. The question is asked before each is booked, so it is true at
    // counts 0, 1 and 2 and false at 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(data->CanShowHintAfterDragGuide()) << i;
        data->FinishShowHintAfterDragGuide();
    }
    EXPECT_FALSE(data->CanShowHintAfterDragGuide());
    EXPECT_EQ(record().ShowGuidePlayHintNum, 3);

    EXPECT_FALSE(data->IsFirstLightningRoundStart());
    data->SetFirstLightningRound(10);
    EXPECT_TRUE(data->IsFirstLightningRoundStart());
    // The lightning rounds end three after the first: from round 10, round 12 is still inside and
    // round 13 is the end.
    EXPECT_FALSE(data->IsFirstLightningRoundEnd(12));
    EXPECT_TRUE(data->IsFirstLightningRoundEnd(13));
}

}  // namespace
