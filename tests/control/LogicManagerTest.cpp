/*
 * Drives whole games through the controller: launch, start or resume, place blocks, step frames,
 * pause, and launch again on what was saved. The tests watch the operation lock, the score and
 * level messages, the random draws and the saved state at chosen moments of that path. Fixed seeds
 * make two runs comparable, so a resumed or restarted game is judged against an uninterrupted one.
 * Frames stand for time at 60 a second, and a placement starts a turn that must run out before the
 * next block is accepted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/SettingsDataManager.h"
#include "control/handlers/CommonHandler.h"
#include "engine/core/Loop.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/message/Messager.h"
#include "framework/random/RandomDefine.h"
#include "framework/store/GameData.h"
#include "framework/store/LevelData.h"
#include "framework/store/StoreSerializer.h"
#include "presentation/effects/EffectViewManager.h"
#include "puzzle/engine/states/GoUpState.h"
#include "tests/fixtures/ControllerFixture.h"
#include "tests/fixtures/DrawRecorder.h"
#include "tests/fixtures/LogCapture.h"

using Logic::ForbidReason;
using Logic::StartGameFrom;

namespace {

// The saved game as the store holds it.
std::string SavedGame() {
    // Encodes the live store and cuts out its Play part as text, so two saved games can be
    // compared as a whole. A store without that part makes at() throw and fails the test.
    return nlohmann::json::parse(Store::StoreSerializer::Encode(*Store::StoreRoot::Inst)).at("Play").dump();
}

// Counts a message while it lives.
template <Message::MessageCmd Cmd>
struct Counter {
    int count = 0;
    // Constructor and destructor register and remove the same pair, so the count covers exactly
    // the scope in which the object lives.
    Counter() { Message::Messager::Add(Cmd, this, &Counter::On); }
    ~Counter() { Message::Messager::Remove(Cmd, this, &Counter::On); }
    void On() { ++count; }
};

class LogicManagerTest : public ControllerFixture {};

// ---- the operation lock ----

TEST_F(LogicManagerTest, TheLockIsASetOfReasons) {
    Launch();
    Logic::LogicManager& logic = Logic();
    EXPECT_TRUE(logic.CanOperate()) << "the set is empty at launch";
    // Two holders of UIOpen: the first to lift it unlocks for both.
    logic.SetOperateState(false, ForbidReason::UIOpen);
    logic.SetOperateState(false, ForbidReason::UIOpen);
    EXPECT_FALSE(logic.CanOperate());
    logic.SetOperateState(true, ForbidReason::UIOpen);
    EXPECT_TRUE(logic.CanOperate());
    // Lifting an absent reason changes nothing; two different reasons both have to go.
    logic.SetOperateState(true, ForbidReason::StarFly);
    EXPECT_TRUE(logic.CanOperate());
    logic.SetOperateState(false, ForbidReason::StarFly);
    logic.SetOperateState(false, ForbidReason::UIOpen);
    // UIOpen is still in the set here, so lifting StarFly alone does not unlock.
    logic.SetOperateState(true, ForbidReason::StarFly);
    EXPECT_FALSE(logic.CanOperate());
    logic.SetOperateState(true, ForbidReason::UIOpen);
    EXPECT_TRUE(logic.CanOperate());
}

TEST_F(LogicManagerTest, OutGameSpansReloadToTheNextStartGame) {
    Launch();
    // Reload adds the OutGame reason and the next StartGame takes it away; in between the
    // controller is not ready.
    Logic().Reload();
    EXPECT_TRUE(Logic().IsForbidden(ForbidReason::OutGame));
    EXPECT_FALSE(Logic().IsReady());
    Logic().StartGame(true, StartGameFrom::HomePage, 7);
    EXPECT_FALSE(Logic().IsForbidden(ForbidReason::OutGame));
    EXPECT_TRUE(Logic().CanOperate());
}

TEST_F(LogicManagerTest, ARefusedBlockHoldsBlockMoveFor150Ms) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 11);
    // Waits out the opening, so the refusal below comes from the position and not from a board
    // still rising.
    ASSERT_TRUE(WaitReady()) << "the opening board has risen";
    Data::Play::BlockData* block = Model().BlockPanel->Get(Slot::Middle);
    ASSERT_NE(block, nullptr);
    // Off the board: the fill test fails.
    Logic().FillBlock(*block, -20, -20, false);
    EXPECT_TRUE(Logic().IsForbidden(ForbidReason::BlockMove));
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), block) << "a refused block stays in its slot";
    EXPECT_FALSE(Play().IsRunning);
    // Six frames at 60 a second are 100 ms, still inside the 150 ms lock; four more make about 167
    // ms, just past it.
    StepFrames(6);  // 100 ms
    EXPECT_TRUE(Logic().IsForbidden(ForbidReason::BlockMove));
    StepFrames(4);  // past 150 ms
    EXPECT_FALSE(Logic().IsForbidden(ForbidReason::BlockMove));
    EXPECT_TRUE(Logic().CanOperate());
}

TEST_F(LogicManagerTest, ASecondRefusalWithinTheLockNeverLeavesItStuck) {
    // The second refusal comes at once (a direct FillBlock of a block that would fit) or 100 ms later.
    for (const int frames : {0, 6}) {
        Launch();
        Logic().StartGame(true, StartGameFrom::HomePage, 11);
        ASSERT_TRUE(WaitReady()) << "the opening board has risen";
        Data::Play::BlockData* block = Model().BlockPanel->Get(Slot::Middle);
        ASSERT_NE(block, nullptr);
        const int32_t top = Model().GridData->YSpan - 1;
        // Proves that the block fits at this place, so the second refusal can come from the lock
        // alone.
        ASSERT_TRUE(Model().GridData->FillTest(0, top, *block));
        Logic().FillBlock(*block, -20, -20, false);
        StepFrames(frames);
        Logic().FillBlock(*block, 0, top, false);
        EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), block) << "refused while the lock holds";
        EXPECT_TRUE(Logic().IsForbidden(ForbidReason::BlockMove));
        // A set, not a counter: the first wait lifts it for both, 150 ms after the first refusal.
        StepFrames(10 - frames);
        EXPECT_FALSE(Logic().IsForbidden(ForbidReason::BlockMove)) << "after " << frames << " frames";
        // Long enough for a wait begun by the second refusal to run out too; it must not leave the
        // lock behind.
        StepFrames(10);
        EXPECT_TRUE(Logic().CanOperate());
        Logic().FillBlock(*block, 0, top, false);
        EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), nullptr) << "placed once the lock is gone";
        RunTurn();
        EXPECT_TRUE(Logic().CanOperate());
    }
}

TEST_F(LogicManagerTest, TheRoundEndPlaysANewBestDueInItsTurnOnce) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 13);
    ASSERT_TRUE(WaitReady()) << "the opening board has risen";
    Pfx::EffectViewManager* effects = Pfx::EffectViewManager::Instance;
    ASSERT_NE(effects, nullptr);
    // Set by hand, so the test does not need a game that really beats its best; the round end of
    // the next turn has to take the flag down.
    effects->SetPlayBreakRecord(true);
    ASSERT_TRUE(PlaceLowest());
    RunTurn();
    EXPECT_FALSE(effects->playBreakRecord()) << "the round end took the due effect";
}

TEST_F(LogicManagerTest, PlacementIsRefusedSilentlyWhileATurnRunsOrWhenForced) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 12);
    ASSERT_TRUE(WaitReady()) << "the opening board has risen";
    // The first filled slot in the order Middle, Left, Right, because the test does not know which
    // slot PlaceLowest emptied.
    auto anyBlock = [] {
        for (Slot slot : {Slot::Middle, Slot::Left, Slot::Right}) {
            if (Data::Play::BlockData* b = Model().BlockPanel->Get(slot)) return b;
        }
        // The cast gives both returns of the lambda the same type; a plain nullptr would make the
        // deduced types differ.
        return static_cast<Data::Play::BlockData*>(nullptr);
    };
    const int32_t top = Model().GridData->YSpan - 1;
    ASSERT_TRUE(PlaceLowest());
    ASSERT_TRUE(Play().IsRunning);
    // Read after the placement, so its points are already in and any later change would come from
    // the refused block.
    int32_t score = Level().CurScore();
    // The next block arrives while the turn runs: it stays in its slot, the lock for 150 ms, no points.
    Data::Play::BlockData* next = anyBlock();
    ASSERT_NE(next, nullptr);
    // The slot is noted before FillBlock, because a block that is accepted leaves its slot.
    const Slot slot = next->WaitType;
    // The first block may cover one side of the top row, so the test takes whichever of x = 0 and
    // x = 4 still fits. The refusal is then due to the running turn.
    ASSERT_TRUE(Model().GridData->FillTest(0, top, *next) || Model().GridData->FillTest(4, top, *next));
    Logic().FillBlock(*next, Model().GridData->FillTest(0, top, *next) ? 0 : 4, top, false);
    EXPECT_EQ(Model().BlockPanel->Get(slot), next);
    EXPECT_TRUE(Logic().IsForbidden(ForbidReason::BlockMove));
    EXPECT_EQ(Level().CurScore(), score);
    RunTurn();
    // Lets the 150 ms lock run out, so the next refusal can come from the forced end alone.
    StepFrames(10);
    // A forced end (a page opening) refuses a block that would fit.
    score = Level().CurScore();
    // The panel is asked again, since the turn may have changed what the slots hold, as it may
    // have changed the score.
    Data::Play::BlockData* block = anyBlock();
    ASSERT_NE(block, nullptr);
    const Slot blockSlot = block->WaitType;
    Logic().FillBlock(*block, 0, top, true);
    EXPECT_EQ(Model().BlockPanel->Get(blockSlot), block);
    EXPECT_FALSE(Play().IsRunning);
    EXPECT_EQ(Level().CurScore(), score);
}

TEST_F(LogicManagerTest, APlacedBlockScoresItsElementsAndStartsATurn) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 13);
    ASSERT_TRUE(WaitReady()) << "the opening board has risen";
    Data::Play::BlockData* block = Model().BlockPanel->Get(Slot::Middle);
    ASSERT_NE(block, nullptr);
    // Counted before the placement, because the block leaves the panel with it. A block of 3
    // elements has to add 3 * PlaceElementScore.
    const int32_t elements = static_cast<int32_t>(block->Elements.size());
    const int32_t before = Level().CurScore();
    Counter<Message::MessageCmd::OnScoreChange> scores;
    const int32_t x = 0;
    const int32_t y = Model().GridData->YSpan - 1;
    ASSERT_TRUE(Model().GridData->FillTest(x, y, *block));
    Logic().FillBlock(*block, x, y, false);
    EXPECT_TRUE(Play().IsRunning);
    EXPECT_EQ(Model().BlockPanel->Get(Slot::Middle), nullptr);
    EXPECT_EQ(Level().CurScore(), before + elements * Config::ConfCommon::Get(0)->PlaceElementScore);
    // At least one message and not exactly one: the test fixes that listeners hear of the points,
    // not how often.
    EXPECT_GE(scores.count, 1);
    RunTurn();
    EXPECT_FALSE(Play().IsRunning);
}

// ---- start, resume and save ----

TEST_F(LogicManagerTest, APauseBeforeTheFirstStartGameLeavesTheSavedGameAsItWas) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 21);
    PlayPlacements(3);
    PauseAndEnd();
    Launch();
    // Taken after the relaunch and before any StartGame: the store holds the saved game, but no
    // game is running.
    const std::string before = SavedGame();
    // Makes sure a board was really saved; otherwise the comparison at the end could match two
    // empty games.
    ASSERT_NE(before.find("Grid"), std::string::npos) << before;
    EXPECT_FALSE(Logic().CanSave());
    // The pause comes while CanSave() is false, so it must not write the empty board over the
    // saved one.
    PauseAndEnd();
    Launch();
    EXPECT_EQ(SavedGame(), before);
}

TEST_F(LogicManagerTest, ResumingRebuildsTheBoardAndDealsOnAsTheUninterruptedRun) {
    // The uninterrupted run: four placements, then the play-stream draws of four more.
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 31);
    ASSERT_EQ(PlayPlacements(4), 4);
    const std::string atPause = State();
    std::vector<DrawRecorder::Draw> straight;
    {
        // Records the draws in this scope, which covers turns five to eight of the straight run
        // and nothing before.
        DrawRecorder draws;
        ASSERT_EQ(PlayPlacements(4), 4);
        straight = draws.draws;
    }
    ASSERT_FALSE(straight.empty());

    // The same game, paused after four placements and resumed by a new controller.
    TempDataDir other;
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 31);
    ASSERT_EQ(PlayPlacements(4), 4);
    PauseAndEnd();
    Launch();
    // Without a game to restore, the next call would not test a resume at all.
    ASSERT_TRUE(Play().CanRestore());
    // The first argument asks for a resume. The seed is -1 because the deals go on from the saved
    // stream, not from a new seed.
    Logic().StartGame(false, StartGameFrom::HomePage, -1);
    EXPECT_EQ(State(), atPause);
    // Created after the resume, so it records the same four placements as the recorder of the
    // straight run.
    DrawRecorder draws;
    ASSERT_EQ(PlayPlacements(4), 4);
    EXPECT_EQ(draws.draws, straight) << "the deals go on from the saved stream";
    // The local data folder is destroyed at the end of this body, before the fixture tears down,
    // so the game has to be released here.
    ReleaseGame();
}

TEST_F(LogicManagerTest, ARestartNeverResumes) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 41);
    ASSERT_TRUE(WaitReady());
    // The board and the panel of the opening (the score line aside).
    auto board = [] {
        // Cuts the state text at its last "score ", which leaves the board and the panel before
        // it.
        const std::string s = State();
        return s.substr(0, s.rfind("score "));
    };
    const std::string opening = board();
    PlayPlacements(3);
    const std::string played = State();
    PauseAndEnd();
    Launch();
    ASSERT_TRUE(Play().CanRestore());
    // A game that could be restored is there, but the first argument asks for a new one; with the
    // same seed 41 it must open as the first game did.
    Logic().StartGame(true, StartGameFrom::HomePage, 41);
    ASSERT_TRUE(WaitReady());
    // Shows that the three placements really changed the state, so the match on the next line
    // means something.
    EXPECT_NE(State(), played);
    EXPECT_EQ(board(), opening) << "a new game's opening board, not the saved one";
    // The score is not StartGame's: every restart runs the game-end bookkeeping first (see below).
}

TEST_F(LogicManagerTest, ARestartRightAfterAResumeStartsFromZero) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 41);
    PlayPlacements(3);
    const int32_t saved = Level().CurScore();
    ASSERT_GT(saved, 0);
    PauseAndEnd();
    Launch();
    Logic().TimerStart();
    Logic().StartGame(false, StartGameFrom::HomePage, -1);
    ASSERT_EQ(Level().CurScore(), saved) << "resumed with its score";
    // At once, while the resumed panel's blocks still grow into their slots (the clear frees their blocks).
    Logic().GameReplay(StartGameFrom::Settings);
    // GameReplay ends the old game at once and the new one starts some frames later; the loop
    // gives it up to 600 frames, ten seconds.
    for (int i = 0; i < 600 && Play().IsGameEnd; ++i) StepFrames(1);
    ASSERT_TRUE(WaitReady()) << "a new game started";
    EXPECT_EQ(Level().CurScore(), 0);
    EXPECT_EQ(Store::StoreRoot::Inst->Level->LastScore, saved) << "the resumed game's score ended it";
    EXPECT_NE(Model().BlockPanel->Get(Slot::Middle), nullptr);
}

TEST_F(LogicManagerTest, StartGameWithoutALevelRowLogsAndStartsNothing) {
    Launch();
    LogCapture log;
    // The row is taken out for the failing start and put back right after it, so that the level
    // data is whole again for the rest of the test and the teardown.
    const Config::ConfLevelUp* row = Level().Config;
    Level().Config = nullptr;
    Logic().Reload();
    Logic().StartGame(true, StartGameFrom::HomePage, 5);
    Level().Config = row;
    EXPECT_TRUE(Play().IsGameEnd);
    // The OutGame reason from Reload stays, because a start that fails does not lift it.
    EXPECT_TRUE(Logic().IsForbidden(ForbidReason::OutGame));
    EXPECT_FALSE(Logic().CanSave());
    EXPECT_TRUE(log.Contains("the level table has no rows"));
}

// ---- dealing ----

TEST_F(LogicManagerTest, DealingDrawsTheStarChanceOnlyWhileStarsAreUnlocked) {
    Launch();
    for (bool unlocked : {false, true}) {
        Store::StoreRoot::Inst->Props->StarUnlock = unlocked;
        Logic().StartGame(true, StartGameFrom::HomePage, 51);
        // Created after StartGame, whose own opening deals would otherwise be recorded ahead of
        // the one under test.
        DrawRecorder draws;
        // Emptying the three slots leaves GenerateBlock a full panel to deal.
        Model().BlockPanel->BlockDone(Slot::Middle);
        Model().BlockPanel->BlockDone(Slot::Left);
        Model().BlockPanel->BlockDone(Slot::Right);
        Logic().GenerateBlock();
        ASSERT_FALSE(draws.Tags().empty());
        // With stars locked the deal begins with the "StarPos" draw. Unlocked, the star chance is
        // drawn before it, so the first tag is another one.
        const bool starFirst = draws.Tags().front() != "StarPos";
        EXPECT_EQ(starFirst, unlocked) << "the star chance is the first draw only while stars are unlocked";
        EXPECT_NE(Model().BlockPanel->Get(Slot::Middle), nullptr);
        Logic().Reload();
    }
}

// ---- scoring hooks ----

TEST_F(LogicManagerTest, OneEliminationPassingThreeLevelsRunsTheChainOnce) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 61);
    Counter<Message::MessageCmd::OnLevelChange> levels;
    const int32_t start = Level().CurLevel();
    // The points of three levels and a bit, in one add.
    int32_t needed = Level().LevelUpScore() - Level().CurScore();
    for (int32_t lv = start + 1; lv <= start + 2; ++lv) needed += Config::ConfLevelUp::Get(lv)->Score;
    const int32_t perElement = Level().CalcElimScore(1, 1, false);
    // Whole division plus one carries the sum past the threshold: 900 points at 5 an element give
    // 181 elements and 905 points.
    const int32_t count = needed / perElement + 1;
    Store::StoreRoot::Inst->Analyze->GameCount = 2;  // not the first game: no tutorial score
    // The combo comes first here and the count third, while CalcElimScore takes the count first.
    Logic().AddElimScore(1, false, count, Data::Play::ItemColor::Red);
    EXPECT_EQ(Level().CurLevel(), start + 3);
    // Three levels in one add send one message, and the level-up flag has been taken down by the
    // time the call returns.
    EXPECT_EQ(levels.count, 1);
    EXPECT_FALSE(Level().IsLevelUp);
}

TEST_F(LogicManagerTest, TheFirstGameScoresOnePerElementInItsFirstThreeRounds) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 62);
    Store::AnalyzeData& record = *Store::StoreRoot::Inst->Analyze;
    record.GameCount = 1;
    // Rounds 0, 1 and 2 give 3 points for 3 elements whatever the combo. Round 3 is the first to
    // use the normal table for 3 elements at combo 4.
    for (int32_t round = 0; round <= 3; ++round) {
        record.GameRound = round;
        const int32_t before = Level().CurScore();
        Logic().AddElimScore(4, false, 3, Data::Play::ItemColor::Blue);
        const int32_t expected = round < 3 ? 3 : Level().CalcElimScore(3, 4, false);
        EXPECT_EQ(Level().CurScore() - before, expected) << "round " << round;
    }
}

TEST_F(LogicManagerTest, BombPointsSendNoScoreMessage) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 63);
    Counter<Message::MessageCmd::OnScoreChange> scores;
    const int32_t before = Level().CurScore();
    Logic().AddBombScore(1, 2, 2);
    // AddBombScore takes the combo before the count and CalcBombScore the other way round, hence
    // the swapped 1 and 2.
    EXPECT_EQ(Level().CurScore() - before, Level().CalcBombScore(2, 1, 2));
    // The score rises without a score message, so whoever needs the display to follow has to send
    // one.
    EXPECT_EQ(scores.count, 0);
}

// ---- game over and restart ----

TEST_F(LogicManagerTest, CheckGameEndBooksAFailedGameOnceOverTwoLaunches) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 71);
    PlayPlacements(2);
    // Marks the game as failed but leaves it open, the state in which a player may quit on the
    // fail page.
    Logic::CommonHandler::DoGameFail();
    EXPECT_TRUE(Game().GameFail());
    EXPECT_FALSE(Game().GameEnd());
    // Read after DoGameFail, so the one that is added later must come from the next launch.
    const int32_t fails = Store::StoreRoot::Inst->Common->FailCount;
    PauseAndEnd();
    // Start-up ends it: level reset, game counted once.
    Launch();
    EXPECT_TRUE(Game().GameEnd());
    EXPECT_EQ(Store::StoreRoot::Inst->Common->FailCount, fails + 1);
    EXPECT_EQ(Level().CurScore(), 0);
    PauseAndEnd();
    Launch();
    // The first launch closed the game, so the second finds nothing left to book and the count
    // stays.
    EXPECT_EQ(Store::StoreRoot::Inst->Common->FailCount, fails + 1);
}

TEST_F(LogicManagerTest, GameReplayEndsTheGameAndStartsAnotherWithAClockSeed) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 81);
    PlayPlacements(2);
    // Paused on purpose: the restart has to set the timer running again.
    Logic().TimerPause();
    Logic().GameReplay(StartGameFrom::GameFailPage);
    EXPECT_TRUE(Game().GameEnd());
    EXPECT_EQ(Logic().From(), StartGameFrom::GameFailPage);
    for (int i = 0; i < 600 && Play().IsGameEnd; ++i) StepFrames(1);
    ASSERT_FALSE(Play().IsGameEnd) << "a new game started";
    EXPECT_FALSE(Game().GameEnd());
    EXPECT_FALSE(Game().GameFail());
    EXPECT_TRUE(Logic().IsTimerRunning());
    EXPECT_EQ(Level().CurScore(), 0);
    // The new game must not take over the old seed 81, or it would deal the same blocks again.
    EXPECT_NE(StoredStartSeed(), 81);
    EXPECT_FALSE(Logic().IsForbidden(ForbidReason::OutGame));
    EXPECT_NE(Model().BlockPanel->Get(Slot::Middle), nullptr);
}

TEST_F(LogicManagerTest, OnPlayReplayWithASeedRepeatsTheDeals) {
    Launch();
    // Starts a game on its own, without a StartGame call; the given seed is stored as the start
    // seed.
    Logic().OnPlayReplay(91);
    EXPECT_EQ(StoredStartSeed(), 91);
    const std::string first = State();
    // Moves board and stream away from the opening, so the second replay has to rebuild both from
    // the seed.
    PlayPlacements(2);
    // Playback restarts the way the replay state does: the engine reloaded, then the seed.
    Logic::CommonHandler::DoGameEnd();
    Play().Reload();
    Logic().OnPlayReplay(91);
    EXPECT_EQ(State(), first);
}

// ---- settings ----

TEST_F(LogicManagerTest, ThePlacementHintSwitchFlipsAndIsOffAfterEveryStart) {
    Launch();
    EXPECT_FALSE(Data::Settings::SettingsDataManager::Instance->HasPlayHint());
    EXPECT_TRUE(Logic::CommonHandler::DoClickPlayHintSetting());
    EXPECT_FALSE(Logic::CommonHandler::DoClickPlayHintSetting());
    // A click returns the new state of the switch. The third one leaves it on before the quit, so
    // finding it off after the launch shows that it was not carried over.
    EXPECT_TRUE(Logic::CommonHandler::DoClickPlayHintSetting());
    PauseAndEnd();
    Launch();
    EXPECT_FALSE(Data::Settings::SettingsDataManager::Instance->HasPlayHint());
}

}  // namespace

namespace {

class SaveMidTurnTest : public ControllerFixture {};

TEST_F(SaveMidTurnTest, QuittingDuringAnEliminationLosesNoPoints) {
    const int32_t seed = 97;
    // The uninterrupted game: find the first turn that eliminates and the score at its end.
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, seed);
    int32_t elimTurn = -1;
    int32_t scoreBefore = 0;
    int32_t scoreAfter = 0;
    for (int32_t turn = 0; turn < 60 && elimTurn < 0; ++turn) {
        ASSERT_TRUE(PlaceLowest());
        // The placement's own points are in by now, so a rise during RunTurn comes from an
        // elimination.
        const int32_t placed = Level().CurScore();
        RunTurn();
        if (Level().CurScore() > placed) {
            elimTurn = turn;
            scoreBefore = placed;
            scoreAfter = Level().CurScore();
        }
    }
    ASSERT_GE(elimTurn, 0) << "the seed's game eliminates within 60 turns";
    // The elimination has to score in more than one step, or there would be no moment between its
    // first and last points to quit in.
    ASSERT_GT(scoreAfter - scoreBefore, 2) << "an elimination of several elements";
    ReleaseGame();

    // The same game, ended (pause, then the process goes) while that elimination shows its removals.
    TempDataDir other;
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, seed);
    for (int32_t turn = 0; turn < elimTurn; ++turn) {
        ASSERT_TRUE(PlaceLowest());
        RunTurn();
    }
    ASSERT_TRUE(PlaceLowest());
    // The second run has reached the same score as the first at this point, so the numbers from
    // the first run apply.
    ASSERT_EQ(Level().CurScore(), scoreBefore);
    int frames = 0;
    // Stops at the first frame that adds points. The limit of 2000 frames keeps a turn that adds
    // none from looping on.
    while (Level().CurScore() == scoreBefore && Play().IsRunning && frames < 2000) {
        StepFrames(1);
        ++frames;
    }
    ASSERT_GT(Level().CurScore(), scoreBefore);
    // Part of the elimination is counted and the rest is still due: the moment in which a save
    // could lose points.
    ASSERT_LT(Level().CurScore(), scoreAfter) << "still in the middle of the elimination";
    ASSERT_TRUE(Play().IsRunning);
    PauseAndEnd();

    Launch();
    // Checked before the resume: the points still due were already in what the pause saved.
    EXPECT_EQ(Level().CurScore(), scoreAfter) << "the saved score counts every element the elimination took";
    Logic().StartGame(false, StartGameFrom::HomePage, -1);
    RunTurn();
    // The resumed turn finishes the same elimination; counting its elements again would push the
    // score above the straight run's.
    EXPECT_EQ(Level().CurScore(), scoreAfter) << "the resumed turn adds nothing for them again";
    ReleaseGame();
}

}  // namespace

namespace {

class SaveWaitingSplitTest : public ControllerFixture {};

TEST_F(SaveWaitingSplitTest, BlocksWaitingToSplitSurviveAPauseAndAResume) {
    Launch();
    Logic().StartGame(true, StartGameFrom::HomePage, 97);
    ASSERT_EQ(PlayPlacements(3), 3);
    // A board block waits to be split, as blanks taken with an elimination leave their block.
    const Data::Play::GridData& grid = *Model().GridData;
    Data::Play::CellSet cells;
    // A negative X means that no cell has been found yet. It also ends the outer loop, since the
    // break leaves just the inner one.
    Data::Play::CellPos at{-1, -1};
    for (int32_t x = 0; x < grid.XSpan && at.X < 0; ++x) {
        for (int32_t y = 0; y < grid.YSpan; ++y) {
            Data::Play::CellData* cell = grid.GetCellAt(x, y);
            if (cell->Element && cell->Element->Block) {
                cells.Add(cell->Pos(), cell);
                at = {x, y};
                break;
            }
        }
    }
    ASSERT_GE(at.X, 0);
    // Queued by hand, so the test does not depend on a seed whose elimination leaves such a block.
    Play().AddSplitBlock(cells);
    ASSERT_EQ(Play().SplitBlocks().size(), 1u);
    PauseAndEnd();
    Launch();
    Logic().StartGame(false, StartGameFrom::HomePage, -1);
    ASSERT_EQ(Play().SplitBlocks().size(), 1u);
    // Compares addresses: the restored entry has to be the very block the board cell belongs to,
    // since an equal copy would leave the board's own block unsplit.
    EXPECT_EQ(Play().SplitBlocks().front().get(), Model().GridData->GetCellAt(at.X, at.Y)->Element->Block);
}

}  // namespace

namespace {

// A game quit and relaunched raises its rows as the same game without the quit: the turn in progress raises
// none again when its rows had already risen, and every later turn raises the same number.
class ResumeRisingRowsTest : public ControllerFixture {
protected:
    static constexpr int32_t kSeed = 97;
    static constexpr int32_t kBefore = 3;  // whole turns before the quit
    static constexpr int32_t kAfter = 5;   // turns compared after it

    struct Turns {
        std::vector<std::string> boards;  // board and panel (the score aside) after each turn
        std::vector<int32_t> floors;      // rows risen so far, after each turn
    };
    // Adds one entry to both lists, so index i means the same turn in each.
    static void Note(Turns& turns) {
        const std::string s = State();
        turns.boards.push_back(s.substr(0, s.rfind("score ")));
        turns.floors.push_back(Game().Floor());
    }
    Turns PlayOn(int32_t n) {
        Turns turns;
        // Stops early when the game ends or no block can be placed, so the lists may be shorter
        // than n; PlayToTheQuit checks the size for that reason.
        for (int32_t i = 0; i < n && !Play().IsGameEnd && PlaceLowest(); ++i) {
            RunTurn();
            Note(turns);
        }
        return turns;
    }
    // Places the next block and steps its turn until this turn's rows have risen (the turn still runs).
    void PlaceAndRise() {
        // A failed ASSERT leaves this helper and not the test that called it.
        ASSERT_TRUE(PlaceLowest());
        const auto* goUp = static_cast<const Logic::Play::GoUpState*>(Play().GetState(Logic::Play::RoundState::GoUp));
        ASSERT_NE(goUp, nullptr);
        // Steps until the state has no rows left to raise, within 2000 frames. Going on to the end
        // of the turn would miss the moment to quit in.
        for (int i = 0; i < 2000 && goUp->PendingRows() != 0; ++i) StepFrames(1);
        ASSERT_EQ(goUp->PendingRows(), 0) << "the turn raised its rows";
        ASSERT_TRUE(Play().IsRunning) << "and has not ended yet";
    }
    // A new game from the seed, played up to the quit.
    void PlayToTheQuit(bool midTurn) {
        Launch();
        Logic().StartGame(true, StartGameFrom::HomePage, kSeed);
        ASSERT_TRUE(WaitReady());
        // Both runs need the same three whole turns behind them, or their later turns could not be
        // compared by position.
        ASSERT_EQ(PlayOn(kBefore).floors.size(), static_cast<size_t>(kBefore));
        if (midTurn) PlaceAndRise();
    }
};

TEST_F(ResumeRisingRowsTest, AQuitBetweenTurnsOrAfterATurnsRowsRoseRaisesTheSameRows) {
    struct Case {
        const char* name;
        bool midTurn;  // quit after the next turn's rows rose, else between two turns
    };
    for (const Case& c : {Case{"between turns", false}, Case{"after this turn's rows rose", true}}) {
        SCOPED_TRACE(c.name);
        Turns straight;
        {
            TempDataDir folder;
            PlayToTheQuit(c.midTurn);
            // In the case within a turn the rest of that turn is noted first, so the lists hold 1
            // + 5 turns; between turns they hold 5.
            if (c.midTurn) {
                RunTurn();
                Note(straight);
            }
            Turns after = PlayOn(kAfter);
            straight.boards.insert(straight.boards.end(), after.boards.begin(), after.boards.end());
            straight.floors.insert(straight.floors.end(), after.floors.begin(), after.floors.end());
            // Released inside the scope, before the folder of this run is removed and the second
            // run begins in another.
            ReleaseGame();
        }
        TempDataDir folder;
        PlayToTheQuit(c.midTurn);
        PauseAndEnd();
        Launch();
        ASSERT_TRUE(Play().CanRestore());
        Logic().StartGame(false, StartGameFrom::HomePage, -1);
        // Finishes the turn that was cut off. Between turns its result is not noted, so both lists
        // begin with the next placement.
        RunTurn();
        Turns resumed;
        if (c.midTurn) Note(resumed);
        Turns after = PlayOn(kAfter);
        resumed.boards.insert(resumed.boards.end(), after.boards.begin(), after.boards.end());
        resumed.floors.insert(resumed.floors.end(), after.floors.begin(), after.floors.end());
        ReleaseGame();

        // The floors are compared over the whole list: a row raised twice after the resume would
        // show in the first entry and carry through the later ones.
        EXPECT_EQ(resumed.floors, straight.floors);
        // front() on an empty vector is undefined, so both lists are checked first.
        ASSERT_FALSE(resumed.boards.empty());
        ASSERT_FALSE(straight.boards.empty());
        EXPECT_EQ(resumed.boards.front(), straight.boards.front()) << "the turn after the quit ends on the same board";
    }
}

}  // namespace
