/*
 * Pins down how AnalyzeDataManager books the happenings of a game into its stored record, and what
 * the events of AnalyzeMgr clear from it. The fixture creates both singletons before each test and
 * releases them afterwards. Its helpers follow the controller's order: an action opens a round,
 * effects such as rising rows are reported next, and EndRound closes it. Tests either play such
 * sequences or write the record directly to reach a state that would take many rounds. Counters
 * accumulate within a test, so its expected numbers depend on the calls before them. A last test
 * covers how the media source is read from attribution data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/AnalyzeDefine.h"
#include "framework/store/StoreRoot.h"
#include "platform/game/AnalyzeMgr.h"
#include "puzzle/model/PreFillResult.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using Data::Analyze::AnalyzeDataManager;
using Data::Play::WaitBlockType;
using Platform::Analyze::AnalyzeMgr;

// The record and the round getters hold slots as plain integers, so expected enum values are cast
// before they are compared.
constexpr int32_t Slot(WaitBlockType t) { return static_cast<int32_t>(t); }

class AnalyzeDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyzeDataManager::Create();
        AnalyzeMgr::Create();
        // Fetched after Create and valid until TearDown releases the manager.
        am = AnalyzeDataManager::Instance;
    }
    void TearDown() override {
        // Released in the reverse order of creation.
        AnalyzeMgr::Release();
        AnalyzeDataManager::Release();
    }
    // Returns a reference, so an assignment through d() changes the manager's own record.
    Store::AnalyzeData& d() { return am->Data(); }

    // The game controller's round end: combos, the round event, the roll-over, the hint flag.
    void EndRound(int32_t combos, int32_t showHint = 0) {
        // The order matters: the round event goes out while the round's fields are still set, and
        // RoundEnd then clears them. The hint flag is set last and so outlives the roll-over.
        am->Eliminate(combos);
        AnalyzeMgr::Inst->SendRoundEndEvent(combos);
        am->RoundEnd();
        am->CheckShowHintRound(showHint);
    }
    // The controller's accepted actions, each with what its replay step takes from the record (the holder slot
    // and the rising-line ids) at the moment the step is written; the replay hand-off then empties the ids.
    struct Taken {
        int32_t toHolder;
        std::vector<int32_t> upIds;
    };
    // Copies the id list, so the result stays intact when SendReplayEvent(false) empties the
    // record's list.
    Taken Snapshot() const { return Taken{am->Data().ToHolderType, am->Data().GoUpIdRound}; }
    Taken Place(int32_t count, int32_t shapeId, int32_t genType, WaitBlockType slot, int32_t height) {
        // Taken before the two calls below, which between them leave the holder slot at None and
        // the id list empty; a later snapshot would have lost the pending holder move.
        const Taken t = Snapshot();
        am->SetGridFills(count, shapeId, genType, 2, 3, 1, slot, height);
        AnalyzeMgr::Inst->SendReplayEvent(false);
        return t;
    }
    Taken UseProp(int32_t itemId, int32_t count, int32_t height) {
        // The same order as in Place: a holder move made before the prop still belongs to this
        // step.
        const Taken t = Snapshot();
        am->UsePropsRound(itemId, count, height);
        AnalyzeMgr::Inst->SendReplayEvent(false);
        return t;
    }
    Taken Revive(int32_t count, int32_t height) {
        // Here the action comes before the snapshot. Revive drops a pending holder move, so the
        // step it writes carries None.
        am->Revive(count, height);
        const Taken t = Snapshot();
        AnalyzeMgr::Inst->SendReplayEvent(false);
        return t;
    }

    ScopedStoreRoot _store;
    AnalyzeDataManager* am = nullptr;
};

// One call counts at most one elimination and one combo, however long the chain is. An elimination
// needs 1 combo or more, a combo 2 or more, and the buckets are exact except the last: 7 combos
// land in the same bucket as 5.
TEST_F(AnalyzeDataManagerTest, ComboTableCountsEliminationComboAndBucket) {
    struct Row {
        int32_t combos;
        int32_t elim, combo, b2, b3, b4, b5;
    };
    const Row rows[] = {{0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}, {2, 1, 1, 1, 0, 0, 0}, {3, 1, 1, 0, 1, 0, 0},
                        {4, 1, 1, 0, 0, 1, 0}, {5, 1, 1, 0, 0, 0, 1}, {7, 1, 1, 0, 0, 0, 1}};
    for (const Row& r : rows) {
        // Without the reset the rows would add up, the Total counters included.
        d().Reset();
        am->Eliminate(r.combos);
        SCOPED_TRACE("combos " + std::to_string(r.combos));
        EXPECT_EQ(d().CurLvElim, r.elim);
        EXPECT_EQ(d().GameElim, r.elim);
        EXPECT_EQ(d().LastDayElim, 0);  // nothing increases it
        for (int32_t v : {d().CurLvCombos, d().GameCombos, d().LastDayCombos}) EXPECT_EQ(v, r.combo);
        for (int32_t v : {d().CurLvCombos2S, d().GameCombos2S, d().LastDayCombos2S, d().TotalCombos2S}) EXPECT_EQ(v, r.b2);
        for (int32_t v : {d().CurLvCombos3S, d().GameCombos3S, d().LastDayCombos3S, d().TotalCombos3S}) EXPECT_EQ(v, r.b3);
        for (int32_t v : {d().CurLvCombos4S, d().GameCombos4S, d().LastDayCombos4S, d().TotalCombos4S}) EXPECT_EQ(v, r.b4);
        for (int32_t v : {d().CurLvCombos5S, d().GameCombos5S, d().LastDayCombos5S, d().TotalCombos5S}) EXPECT_EQ(v, r.b5);
    }
}

TEST_F(AnalyzeDataManagerTest, EliminationRoundsOfTheFirstFourRoundsGrowOnlyInRoundsThreeToSixOfTheFirstGame) {
    // Nine rounds, 0 to 8, each eliminate once, yet four of them count. The second game then
    // eliminates in round 4, inside the same range, and the counter stays at 4 because the game is
    // no longer the first.
    d().GameCount = 1;
    for (int32_t round = 0; round <= 8; ++round) {
        d().GameRound = round;
        am->Eliminate(1);
    }
    EXPECT_EQ(d().ElimRoundsInFiveRound, 4);  // rounds 3, 4, 5 and 6
    d().GameCount = 2;
    d().GameRound = 4;
    am->Eliminate(3);
    EXPECT_EQ(d().ElimRoundsInFiveRound, 4);
    // A new game does not clear it.
    am->UpdateForStartGame();
    EXPECT_EQ(d().ElimRoundsInFiveRound, 4);
    // Follows from the counter still standing at 4 in a later game.
    EXPECT_FALSE(am->IsNoElimInFiveRound());
}

// One record runs through the whole test, each block starting from what the block before it left.
// It shows which fields end with the round, which last until the replay step is written, and which
// keep counting.
TEST_F(AnalyzeDataManagerTest, RoundFieldsAcrossPlacementHolderPropReviveAndAnOpeningFill) {
    am->UpdateForStartGame();
    ASSERT_EQ(d().GameCount, 1);
    // The opening fill is not a normal round: nothing is counted, even on a brand-new record.
    am->UpdateForFillGrid(7);
    am->UpdateForGoUpId(900);  // a scripted opening row's id, never a round's
    // No action has opened a round, so the end is ignored. FillBlocks is -1 whenever no round is
    // open.
    EndRound(0);
    EXPECT_EQ(d().GameRound, 0);
    EXPECT_EQ(d().CurLvRound, 0);
    EXPECT_EQ(d().FillBlocks, -1);
    EXPECT_EQ(d().GameFillGroupId, 7);
    AnalyzeMgr::Inst->SendReplayEvent(true);  // the opening fill's hand-off keeps the list
    EXPECT_EQ(d().GoUpIdRound, std::vector<int32_t>{900});
    // With false the hand-off empties the list. Otherwise the opening row's id 900 would be
    // carried by the first placement's step.
    AnalyzeMgr::Inst->SendReplayEvent(false);

    // A placement from the middle slot; two rows rise in its turn.
    Taken first = Place(12, 31, 4, WaitBlockType::Middle, 5);
    EXPECT_EQ(first.toHolder, Slot(WaitBlockType::None));
    EXPECT_TRUE(first.upIds.empty());
    EXPECT_EQ(d().FillBlockGenType, 1);  // HighDead is stored as Normal
    EXPECT_TRUE(am->IsNormalRound());
    // The round type is 0 for a placement, 1 for a prop and 2 for anything else. The round id
    // follows it: the shape id, the prop's item id, or 0.
    EXPECT_EQ(am->GetRoundTypeId(), 0);
    EXPECT_EQ(am->GetRoundId(), 31);
    EXPECT_EQ(am->GetRoundPosId(), Slot(WaitBlockType::Middle));
    // Two single rises in one round add up to two lines, which makes it one round of two or more
    // lines: CurLvGoUp goes to 1, and GoUpRound is back at 0 after the roll-over.
    am->UpdateForGoUp(1);
    am->UpdateForGoUpId(604);
    am->UpdateForGoUp(1);
    am->UpdateForGoUpId(605);
    EndRound(2);
    EXPECT_EQ(d().GameRound, 1);
    EXPECT_EQ(d().CurLvRound, 1);
    EXPECT_EQ(d().FillBlocks, -1);
    EXPECT_EQ(d().CurLvGoUp, 1);
    EXPECT_EQ(d().GoUpRound, 0);
    // With the round closed the getters fall back to type 2, id 0 and slot 0.
    EXPECT_EQ(am->GetRoundTypeId(), 2);
    EXPECT_EQ(am->GetRoundId(), 0);
    EXPECT_EQ(am->GetRoundPosId(), 0);

    // A move into the holder runs no turn and counts no round; the next placement's step carries it, with the
    // ids of the rows that rose since the step before.
    am->UpdateForHolder(WaitBlockType::Left);
    EXPECT_EQ(d().ToHolderType, Slot(WaitBlockType::Left));
    EXPECT_EQ(d().GameRound, 1);
    EXPECT_EQ(d().CurLvRound, 1);
    EXPECT_EQ(d().GameHolder, 1);
    EXPECT_EQ(d().CurLvHolder, 1);
    Taken second = Place(9, 8, 1, WaitBlockType::Holder, 2);
    EXPECT_EQ(second.toHolder, Slot(WaitBlockType::Left));
    // The ids survived EndRound, unlike the round's other fields: the replay hand-off empties
    // them, not the roll-over. That is how rows that rose after one step reach the next.
    EXPECT_EQ(second.upIds, (std::vector<int32_t>{604, 605}));
    EXPECT_EQ(d().ToHolderType, Slot(WaitBlockType::None));
    EXPECT_TRUE(d().GoUpIdRound.empty());
    // Counts placements that come out of the holder slot, apart from the moves into it.
    EXPECT_EQ(d().GameHolderOut, 1);
    EXPECT_EQ(am->GetRoundTypeId(), 0);
    EXPECT_EQ(am->GetRoundId(), 8);
    EXPECT_EQ(am->GetRoundPosId(), Slot(WaitBlockType::Holder));
    am->UpdateForGoUp(1);
    am->UpdateForGoUpId(606);
    EndRound(0);
    EXPECT_EQ(d().GameRound, 2);
    EXPECT_EQ(d().CurLvGoUp, 1);  // a single line is no "two or more lines" round

    // A prop round: the prop's item id; a holder move before it is carried by its step, then forgotten.
    am->UpdateForHolder(WaitBlockType::Right);
    // UsePropsRound, called inside the helper, opens the round and stores the item id; UseProps on
    // the next line counts the use by kind, here one hammer.
    Taken third = UseProp(100, 14, 6);
    am->UseProps(Config::PropsType::Hammer);
    EXPECT_EQ(third.toHolder, Slot(WaitBlockType::Right));
    EXPECT_EQ(third.upIds, std::vector<int32_t>{606});
    EXPECT_EQ(d().ToHolderType, Slot(WaitBlockType::None));
    EXPECT_TRUE(d().GoUpIdRound.empty());
    EXPECT_EQ(am->GetRoundTypeId(), 1);
    EXPECT_EQ(am->GetRoundId(), 100);
    EXPECT_EQ(am->GetRoundPosId(), 0);
    am->UpdateForGoUp(1);  // one more single line: must not add up with the round before
    EndRound(1);
    EXPECT_EQ(d().GameRound, 3);
    EXPECT_EQ(d().CurLvRound, 3);
    EXPECT_EQ(d().CurLvGoUp, 1);
    EXPECT_EQ(d().GameHammers, 1);

    // A revive is a normal round of neither kind.
    am->UpdateForHolder(WaitBlockType::Middle);
    Taken fourth = Revive(20, 9);
    EXPECT_EQ(fourth.toHolder, Slot(WaitBlockType::None));
    // Id 606 already left with the prop's step, and the rise after it reported no id, so nothing
    // is pending.
    EXPECT_TRUE(fourth.upIds.empty());
    // A revive shares type 2 with an idle record; IsNormalRound is what tells the two apart.
    EXPECT_TRUE(am->IsNormalRound());
    EXPECT_EQ(am->GetRoundTypeId(), 2);
    EXPECT_EQ(am->GetRoundId(), 0);
    EXPECT_EQ(am->GetRoundPosId(), 0);
    EXPECT_TRUE(d().CurLvRevive);
    EXPECT_EQ(d().LastDayRevives, 1);
    EndRound(0);
    EXPECT_EQ(d().GameRound, 4);
    EXPECT_EQ(d().CurLvRound, 4);
    EXPECT_EQ(d().FillBlocks, -1);

    // A round not begun by an action (such as a refill turn) changes nothing.
    const int32_t lvRound = d().CurLvRound;
    EndRound(0);
    EXPECT_EQ(d().GameRound, 4);
    EXPECT_EQ(d().CurLvRound, lvRound);
}

TEST_F(AnalyzeDataManagerTest, RollOverClearsTheRoundScratchAndCountsTheRoundFlags) {
    am->UpdateForStartGame();
    // These two are armed for the round to come. SetGridFills below turns them into SwitchRound
    // and RotateRound of the round it opens.
    d().SwitchNextRound = 1;
    d().NextRotateRound = true;
    am->SetGridFills(5, 3, 2, 1, 1, 2, WaitBlockType::Right, 0);
    EXPECT_TRUE(d().RotateRound);
    EXPECT_FALSE(d().NextRotateRound);
    EXPECT_TRUE(d().SwitchRound);
    // SkyFillRound needs both a group in the result and a second argument of at least 0. The first
    // call lacks the group, the second passes -1, and the third meets both with 0, the lowest
    // value that counts.
    am->PreResult(Data::Play::PreFillResult{}, 2);
    EXPECT_FALSE(d().SkyFillRound);
    Data::Play::PreFillResult elim;
    elim.GroupIds.Add(4);
    am->PreResult(elim, -1);
    EXPECT_FALSE(d().SkyFillRound);
    am->PreResult(elim, 0);
    EXPECT_TRUE(d().SkyFillRound);
    // A bomb call books two things: CurLvBomb grows by the 3 given, while GameBombRound grows by
    // one for the round.
    am->UpdateForBomb(3);
    am->UpdateForMerge(1);
    am->UpdateForMerge(2);  // only a merge on the first combo counts
    am->UpdateForDyeing(4, 1);
    am->UpdateForGetDyeing();
    am->UpdateForAddBombStar(2);
    am->AddElimRound(6);
    am->SetLvUpRound();
    am->UpdateForTimeOut();
    am->UpdateForTimeOut();
    am->UpdateForShowHolderGuide();
    am->UIOperate(4);
    EndRound(1, 1);
    EXPECT_EQ(d().CurLvSwitch, 1);
    EXPECT_EQ(d().GameSwitch, 1);
    EXPECT_EQ(d().GameBombRound, 1);
    EXPECT_EQ(d().GameMergeRound, 1);
    EXPECT_EQ(d().GameMerge, 1);
    EXPECT_EQ(d().CurLvBomb, 3);
    EXPECT_EQ(d().CurLvTimeOutRound, 1);  // one per round
    EXPECT_EQ(d().CurLvDyeing, 4);
    EXPECT_EQ(d().CurLvDyeProgress, 1);
    EXPECT_EQ(d().GameHolderShow, 1);
    EXPECT_EQ(d().HintTypeRound, 1);
    // IsFirstRound is in this list because starting a game sets it and the end of the first
    // counted round clears it.
    for (bool flag : {d().SwitchRound, d().RotateRound, d().BombRound, d().MergeRound, d().IsLvUpRound,
                      d().IsFirstRound, d().TimeOutRound, d().DyeProgressRound, d().ShowHolderGuide, d().SkyFillRound})
        EXPECT_FALSE(flag);
    for (int32_t v : {d().ElimCountRound, d().DyeingRound, d().DyeingBlockRound, d().BombStarsRound, d().PropsIdRound,
                      d().FillBlockId})
        EXPECT_EQ(v, 0);
    // The rest value is -1, not 0, which keeps an unset height apart from the height 0 passed to
    // SetGridFills above.
    EXPECT_EQ(d().FillBlockHeight, -1);
    EXPECT_EQ(d().FillBlockInitRotate, -1);
    EXPECT_TRUE(d().UIOperateRound.empty());
}

TEST_F(AnalyzeDataManagerTest, PredicatesOverGameCountAndGameRound) {
    struct Row {
        int32_t count, round;
        bool first, firstFour, guideScore, newUser, noElimHint;
    };
    // The rows sit on both sides of the limits. In the first game rounds 3 to 6 are the first
    // four, and the score guide ends after round 2. The new-user rounds include 2 to 4 in game one
    // but 0 and 2 in game two. The no-elimination hint falls on round 6 of either game, with no
    // elimination recorded here.
    const Row rows[] = {
        {1, 0, true, false, true, false, false},  {1, 2, true, false, true, true, false},
        {1, 3, true, true, false, true, false},   {1, 4, true, true, false, true, false},
        {1, 5, true, true, false, false, false},  {1, 6, true, true, false, false, true},
        {1, 7, true, false, false, false, false}, {2, 0, false, false, false, true, false},
        {2, 2, false, false, false, true, false}, {2, 3, false, false, false, false, false},
        {2, 6, false, false, false, false, true},
    };
    for (const Row& r : rows) {
        // The predicates read these two fields, so each row is set directly instead of being
        // played.
        d().GameCount = r.count;
        d().GameRound = r.round;
        SCOPED_TRACE("count " + std::to_string(r.count) + " round " + std::to_string(r.round));
        EXPECT_EQ(am->IsFirstGame(), r.first);
        EXPECT_EQ(am->InFirstFourRound(), r.firstFour);
        EXPECT_EQ(am->IsGuideScore(), r.guideScore);
        EXPECT_EQ(am->IsInNewUserRound(), r.newUser);
        EXPECT_EQ(am->IsNoElimHintRound(), r.noElimHint);
    }
}

TEST_F(AnalyzeDataManagerTest, GameCountStaysOneWhileTheDragTutorialIsUnfinished) {
    for (int32_t game = 0; game < 4; ++game) {
        // Starting a game raises the count and ResetData brings the record back to a first game,
        // so four starts still read 1. The start after the loop has no reset behind it and reaches
        // 2.
        am->UpdateForStartGame();
        am->ResetData();  // the controller's call while the tutorial is not done
        EXPECT_EQ(d().GameCount, 1);
        EXPECT_EQ(d().GameCountDay, 1);
        EXPECT_EQ(d().LastDayGames, 1);
        EXPECT_TRUE(am->IsFirstGame());
    }
    am->UpdateForStartGame();
    EXPECT_EQ(d().GameCount, 2);
    EXPECT_FALSE(am->IsFirstGame());
}

TEST_F(AnalyzeDataManagerTest, NewGameResetsGameCountersAndTheRoundScratch) {
    // Seeded with values that differ from the defaults, so a field that the new game forgot to
    // reset would show.
    d().GameRound = 9;
    d().GameHolder = 3;
    d().GameFailUseDataType = 4;
    d().GameFillGroupId = 5;
    d().FillBlockId = 12;
    d().PropsIdRound = 101;
    d().ToHolderType = Slot(WaitBlockType::Left);
    d().CurLvRound = 6;
    am->UpdateForStartGame();
    EXPECT_EQ(d().GameRound, 0);
    EXPECT_EQ(d().GameHolder, 0);
    // This field goes back to 1, not 0.
    EXPECT_EQ(d().GameFailUseDataType, 1);
    EXPECT_EQ(d().GameFillGroupId, 0);
    EXPECT_EQ(d().FillBlocks, -1);
    EXPECT_EQ(d().FillBlockId, 0);
    EXPECT_EQ(d().PropsIdRound, 0);
    EXPECT_EQ(d().FillBlockHeight, -1);
    EXPECT_EQ(d().FillBlockInitRotate, -1);
    EXPECT_EQ(d().ToHolderType, Slot(WaitBlockType::None));
    EXPECT_EQ(d().HintTypeRound, 0);
    EXPECT_TRUE(d().IsFirstRound);
    EXPECT_EQ(d().CurLvRound, 6);  // level counters run on until the level event

    am->UpdateForShowGameFail(4);
    EXPECT_EQ(d().GameFailUseDataType, 4);
    am->SetGridFills(3, 2, 1, 0, 0, 0, WaitBlockType::Middle, 1);
    // Ending the game closes the open round without a roll-over: the placement's shape id 2 is
    // gone and the round no longer counts as normal.
    am->UpdateForGameEnd();
    EXPECT_FALSE(am->IsNormalRound());
    EXPECT_EQ(d().FillBlockId, 0);
}

TEST_F(AnalyzeDataManagerTest, DayChangeAndReviewBookkeeping) {
    // The direct values stand for a day already played; the calls below add to them, so the star
    // chests go from 2 to 3.
    d().StarChestCountDay = 2;
    d().GameCountDay = 5;
    d().LastDayGames = 5;
    d().LastDayCombos3S = 2;
    am->AddStarChest();
    am->AddFreeChest();
    am->AddStars(3);
    am->UpdateForScoreChange(400);
    // The lower score must not replace the 400: the day's best is a maximum, not the latest value
    // or a sum.
    am->UpdateForScoreChange(250);
    EXPECT_EQ(d().LastDayBestScore, 400);
    EXPECT_EQ(d().StarChestCountDay, 3);

    // BeforeCrossDay runs first and its 2 is found again as LastDayBreakRecords. CrossDay then
    // zeroes the per-day counters, keeps the LastDay figures and sets CanReview.
    am->BeforeCrossDay(2);
    am->CrossDay(3);
    EXPECT_EQ(am->CrossDays, 3);
    EXPECT_TRUE(d().CanReview);
    for (int32_t v : {d().StarChestCountDay, d().FreeChestCountDay, d().GameCountDay, d().BombCountDay, d().MergeCountDay})
        EXPECT_EQ(v, 0);
    // The last day's figures wait for the review event.
    EXPECT_EQ(d().LastDayBreakRecords, 2);
    EXPECT_EQ(d().LastDayStars, 3);
    EXPECT_EQ(d().LastDayGames, 5);

    // Sending the review uses up CanReview and clears the LastDay figures, which is why a second
    // call further down leaves the new star alone.
    AnalyzeMgr::Inst->SendReviewEvent();
    EXPECT_FALSE(d().CanReview);
    for (int32_t v : {d().LastDayBreakRecords, d().LastDayStars, d().LastDayGames, d().LastDayBestScore,
                      d().LastDayCombos3S})
        EXPECT_EQ(v, 0);
    // Once a day: without a new day change nothing is cleared.
    d().LastDayStars = 1;
    AnalyzeMgr::Inst->SendReviewEvent();
    EXPECT_EQ(d().LastDayStars, 1);
}

TEST_F(AnalyzeDataManagerTest, PropUsesCountPerKindAndTheLevelEventZeroesTheLevelCounters) {
    am->UseProps(Config::PropsType::Dye);
    am->UseProps(Config::PropsType::ElimGroup);
    // Coin is a kind of its own here: using it must not spill into the counters of the other
    // props.
    am->UseProps(Config::PropsType::Coin);
    EXPECT_EQ(d().CurLvDyes, 1);
    EXPECT_EQ(d().GameDyes, 1);
    EXPECT_EQ(d().LastDayDyes, 1);
    EXPECT_EQ(d().GameElimGroups, 1);
    EXPECT_EQ(d().GameHammers, 0);
    d().CurLvRevive = true;
    d().CurLvRound = 4;
    d().GameRound = 4;
    // The level event clears the CurLv fields, the revive flag as well as the numbers, and leaves
    // the Game counters running: GameRound stays 4 while CurLvRound drops to 0.
    AnalyzeMgr::Inst->SendLvEvent(1);
    EXPECT_EQ(d().CurLvDyes, 0);
    EXPECT_EQ(d().CurLvRound, 0);
    EXPECT_FALSE(d().CurLvRevive);
    EXPECT_EQ(d().GameRound, 4);
    EXPECT_EQ(d().GameDyes, 1);
}

TEST(AnalyzeDefineTest, MediaSourceOfTheAttributionData) {
    EXPECT_EQ(Data::Analyze::AnalyzeDefine::GetMediaSource(), "None");
    // A null pointer and a JSON null both mean no data and give None, whereas an object without
    // the key gives unknown. A value that is not text is turned into text, so the number 12 reads
    // as "12".
    EXPECT_EQ(Data::Analyze::AnalyzeDefine::MediaSourceOf(nullptr), "None");
    const nlohmann::json none = nullptr;
    EXPECT_EQ(Data::Analyze::AnalyzeDefine::MediaSourceOf(&none), "None");
    const nlohmann::json noKey = {{"af_status", "Organic"}};
    EXPECT_EQ(Data::Analyze::AnalyzeDefine::MediaSourceOf(&noKey), "unknown");
    const nlohmann::json text = {{"media_source", "video_net"}};
    EXPECT_EQ(Data::Analyze::AnalyzeDefine::MediaSourceOf(&text), "video_net");
    const nlohmann::json number = {{"media_source", 12}};
    EXPECT_EQ(Data::Analyze::AnalyzeDefine::MediaSourceOf(&number), "12");
}

}  // namespace
