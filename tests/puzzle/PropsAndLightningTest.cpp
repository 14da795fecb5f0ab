/*
 * Plays the player's props, lightnings and star bombs through real turns on hand-written boards
 * and checks the model, the score, the messages and the time they take. Board sets up a position,
 * a Find call puts the chosen elements into PropsElems, and the matching Use call queues a command
 * that Step and RunTurn then carry forward frame by frame. Commands are picked out of the play's
 * queues, so that tests can watch them at work. The derived fixtures add views, the tutorial's
 * counting, a lightning board and a panel of blocks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/controller/LogicManager.h"
#include "control/data/AnalyzeDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "engine/scene/GameObject.h"
#include "framework/config/ConfCommon.h"
#include "framework/message/Messager.h"
#include "framework/store/GameData.h"
#include "framework/store/StoreRoot.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "presentation/effects/PfxManager.h"
#include "puzzle/engine/CostStarsCmd.h"
#include "puzzle/engine/EliminateColorCmd.h"
#include "puzzle/engine/EliminateLightningCmd.h"
#include "puzzle/engine/UseDyeCmd.h"
#include "puzzle/engine/UseElimGroupCmd.h"
#include "puzzle/engine/UseHammerCmd.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/TurnFixture.h"
#include "tutorial/GuideManager.h"

namespace {

using namespace Data::Play;
using Logic::Play::RoundState;
using Message::MessageCmd;
using Message::Messager;

// Fills up with empty rows above the given ones, so the last given row is always y = 0. One row
// gets nine empty ones on top of it. At most ten rows may be passed, since the subtraction is
// unsigned.
std::vector<std::string> Rows(std::vector<std::string> bottom) {
    std::vector<std::string> rows(10 - bottom.size(), ". . . . . . . .");
    rows.insert(rows.end(), bottom.begin(), bottom.end());
    return rows;
}

// The messages of scores and bomb stars these commands send, in order.
struct Heard {
    // Holds all three kinds of message in one list, so their order can be checked; the score pairs
    // are kept beside it for the values.
    std::vector<std::string> names;
    std::vector<std::pair<int32_t, int32_t>> scores;
    void OnScore(int32_t from, int32_t to) {
        names.emplace_back("OnNewScoreChange");
        scores.emplace_back(from, to);
    }
    void OnReset() { names.emplace_back("OnBombStarNumReset"); }
    void OnWait() { names.emplace_back("OnBombStarWait"); }
};

class PropsTest : public TurnFixture {
protected:
    // The bus is given a pointer to this fixture's own member, so TearDown has to take out the
    // same three pairs of object and method before the fixture goes.
    void SetUp() override {
        TurnFixture::SetUp();
        Messager::Add<MessageCmd::OnNewScoreChange>(&heard, &Heard::OnScore);
        Messager::Add<MessageCmd::OnBombStarNumReset>(&heard, &Heard::OnReset);
        Messager::Add<MessageCmd::OnBombStarWait>(&heard, &Heard::OnWait);
    }
    void TearDown() override {
        Messager::Remove<MessageCmd::OnNewScoreChange>(&heard, &Heard::OnScore);
        Messager::Remove<MessageCmd::OnBombStarNumReset>(&heard, &Heard::OnReset);
        Messager::Remove<MessageCmd::OnBombStarWait>(&heard, &Heard::OnWait);
        TurnFixture::TearDown();
    }
    // A game after the first on a hand-written board, in a round that raises no row.
    void Board(const std::vector<std::string>& bottom) {
        // Started twice so that the board belongs to a later game, as the first one is a case of
        // its own.
        W().EmptyGame(5);
        W().EmptyGame(5);
        AsciiBoard::Fill(W().Grid(), Rows(bottom));
        Data::Analyze::AnalyzeDataManager::Instance->Data().FillBlocks = -1;
    }
    // Gives null for an empty cell. The position itself must be on the board, because the cell is
    // used unchecked.
    ElementData* At(int32_t x, int32_t y) const { return world->Grid().GetCellAt(x, y)->Element; }
    template <class T>
    std::shared_ptr<T> Queued() const {
        // Looks through the waiting commands first and then the running ones, since a command
        // moves from one list to the other as the turn goes on. The first one of the type is
        // returned, or null when there is none.
        for (const auto* list : {&world->Play().QueuedCmds(), &world->Play().RunningCmds()})
            for (const auto& cmd : *list)
                if (auto typed = std::dynamic_pointer_cast<T>(cmd)) return typed;
        return nullptr;
    }
    int32_t Score() const { return Data::Level::LevelDataManager::Instance->CurScore(); }
    static int32_t BombScore() { return Config::ConfCommon::Get(0)->BombScore; }
    // Frames stepped until the command is done.
    template <class T>
    int32_t FramesUntilDone(const std::shared_ptr<T>& cmd, int32_t cap = 2000) {
        // The cap ends the loop if a command never finishes. The result is then the cap itself,
        // which fails the duration checks instead of hanging the test run.
        int32_t frames = 0;
        while (!cmd->IsDone && frames < cap) {
            W().Step();
            ++frames;
        }
        return frames;
    }

    Heard heard;
};

class PropsViewTest : public PropsTest {
protected:
    // Set in the constructor because that runs before SetUp, where the world is built.
    PropsViewTest() { withView = true; }
    Board::GridView& Grid() const { return *Board::PlayViewManager::Instance->GridView; }
};

TEST_F(PropsTest, PropsAreRefusedDuringATurnAfterTheEndOffTheBoardAndOnAnEmptyCell) {
    Board({"R . B . . . . ."});
    EXPECT_TRUE(W().Play().IsSelectForProps({0, 0}));
    EXPECT_FALSE(W().Play().IsSelectForProps({1, 0})) << "empty cell";
    EXPECT_FALSE(W().Play().IsSelectForProps({-1, 0})) << "off the board";
    // The board is 8 columns by 10 rows, so x = 8 and y = 10 are the first positions outside it.
    EXPECT_FALSE(W().Play().IsSelectForProps({8, 0}));
    EXPECT_FALSE(W().Play().IsSelectForProps({0, 10}));
    EXPECT_FALSE(W().Play().FindForHammer({1, 0})) << "a find with no element";
    EXPECT_FALSE(W().Play().FindForElimGroup({1, 0}));
    EXPECT_FALSE(W().Play().FindForDye({1, 0}, 2));
    EXPECT_FALSE(W().Play().FindForDye({0, 0}, 2)) << "a dye source on the bottom row recolours nothing";
    W().Play().SwitchState(RoundState::Idle);
    EXPECT_FALSE(W().Play().IsSelectForProps({0, 0})) << "during a turn";
    // Ends the turn first, so that the next refusal can come only from the end of the game.
    W().RunTurn();
    W().Play().SetGameEnd(true);
    EXPECT_FALSE(W().Play().IsSelectForProps({0, 0})) << "after the end";
    // A use without a selection starts nothing.
    W().Play().SetGameEnd(false);
    // The end flag has been lifted just above, which leaves the empty selection as the only thing
    // that can stop the hammer.
    W().Model().PropsElems.clear();
    W().Play().UseHammer();
    EXPECT_FALSE(W().Play().IsRunning);
}

TEST_F(PropsTest, TheHammerOnABlankTakesTheConnectedBlanksAndSnagsAndScoresThem) {
    Board({". . . . . . . .",
           "X . . . . . . .",
           "X S X . X . . ."});
    const int32_t before = Score();
    ASSERT_TRUE(W().Play().FindForHammer({0, 0}));
    // Only the blank that was hit is selected. The command itself spreads to the connected ones:
    // (0,1) above, the snag at (1,0) and the blank at (2,0) behind it. The gap at (3,0) keeps the
    // blank at (4,0) out.
    ASSERT_EQ(W().Model().PropsElems.size(), 1u);
    W().Play().UseHammer();
    auto hammer = Queued<Logic::Play::UseHammerCmd>();
    ASSERT_TRUE(hammer);
    // The facade reuses its list: the command works from its own copy.
    W().Model().PropsElems.clear();
    const int32_t frames = FramesUntilDone(hammer);
    // Counted from the use: the command first steps two frames later.
    EXPECT_NEAR(frames * TurnWorld::kFrame, Logic::Play::UseHammerCmd::AnimDuration, 3 * TurnWorld::kFrame);
    W().RunTurn();
    EXPECT_EQ(W().Board().back(), ". . . . X . . .") << "the separate blank stays";
    EXPECT_EQ(W().Board()[8], ". . . . . . . .");
    EXPECT_GT(Score(), before);
}

TEST_F(PropsTest, TheHammerOnACrossBombOnlyArmsIt) {
    Board({"C R R R . . . ."});
    ASSERT_TRUE(W().Play().FindForHammer({0, 0}));
    W().Play().UseHammer();
    W().RunTurn();
    ASSERT_NE(At(0, 0), nullptr);
    // The bomb is armed and still there when the turn is over, so the hammer does not set it off
    // by itself.
    EXPECT_TRUE(At(0, 0)->CanBomb);
    EXPECT_EQ(W().Board().back(), "C R R R . . . .");
}

TEST_F(PropsViewTest, DyeRecoloursASnagAndABlueElementKeepingTheirOwnStateAndTheViewsChangeAtTheEnd) {
    Board({"R . . . . . . .",
           "S . . . . . . .",
           "B . . . . . . ."});
    // A board written by hand has no views yet.
    for (ElementData* e : W().Grid().GetElements([](ElementData*) { return true; })) Grid().AddElement(e);
    At(0, 0)->SetLoadItem(LoadItemType::Coin);
    // Dyeing puts new elements into the cells. The old pointers are kept just to look up views by
    // address, and the values to compare are copied out before the change.
    ElementData* oldSnag = At(0, 1);
    ElementData* oldBlue = At(0, 0);
    const SubType snagSub = oldSnag->SubType;
    const SubType blueSub = oldBlue->SubType;
    const int32_t blueRound = oldBlue->Round;
    ASSERT_TRUE(W().Play().FindForDye({0, 2}, 2));
    // The source at (0,2) and the two cells below it: the snag at (0,1) and the blue at (0,0).
    ASSERT_EQ(W().Model().PropsElems.size(), 3u);
    W().Play().UseDye({0, 2});
    auto dye = Queued<Logic::Play::UseDyeCmd>();
    ASSERT_TRUE(dye);
    // No frame has been stepped yet, so this shows that the model is recoloured within UseDye
    // itself.
    for (int32_t y : {0, 1}) {
        ElementData* e = At(0, y);
        EXPECT_EQ(e->Type, ElementType::Color);
        EXPECT_EQ(e->Color, ItemColor::Red);
    }
    EXPECT_EQ(At(0, 1)->SubType, snagSub);
    EXPECT_EQ(At(0, 0)->SubType, blueSub);
    EXPECT_EQ(At(0, 0)->Round, blueRound);
    EXPECT_EQ(At(0, 0)->LoadItem, LoadItemType::Coin);
    // The model changed at once, the views only at the end of the brush.
    EXPECT_EQ(Grid().GetElement(At(0, 0)), nullptr);
    EXPECT_NE(Grid().GetElement(oldBlue), nullptr);
    const int32_t frames = FramesUntilDone(dye);
    EXPECT_NEAR(frames * TurnWorld::kFrame, Logic::Play::UseDyeCmd::AnimDuration, 3 * TurnWorld::kFrame);
    EXPECT_NE(Grid().GetElement(At(0, 0)), nullptr);
    EXPECT_NE(Grid().GetElement(At(0, 1)), nullptr);
    EXPECT_EQ(Grid().GetElement(oldBlue), nullptr) << "the replaced element's view is gone";
    EXPECT_EQ(Logic::Play::UseDyeCmd::AnimName(ItemColor::Red), "ItemUse_BrushRed");
    W().RunTurn();
    // One view per element after the turn: the exchange neither loses a view nor leaves one
    // behind.
    EXPECT_EQ(Grid().ElementViewCount(), W().Grid().GetElements([](ElementData*) { return true; }).size());
}

TEST_F(PropsTest, AnEndEventFinishesThePropOnTheNextFrame) {
    Board({"R . . . . . . .",
           "B . . . . . . .",
           "B R R Y . . . ."});
    ASSERT_TRUE(W().Play().FindForElimGroup({0, 0}));
    // The blues at (0,0) and (0,1), found by colour over the board. When they go, the red from
    // (0,2) falls to the bottom and makes three in a row, which is not enough for a match.
    EXPECT_EQ(W().Model().PropsElems.size(), 2u) << "every blue element";
    Data::Props::PropsDataManager::Instance->SelectPos = {0, 0};
    W().Play().UseElimGroup();
    auto group = Queued<Logic::Play::UseElimGroupCmd>();
    ASSERT_TRUE(group);
    const int32_t frames = FramesUntilDone(group);
    EXPECT_NEAR(frames * TurnWorld::kFrame, Logic::Play::UseElimGroupCmd::AnimDuration, 3 * TurnWorld::kFrame);
    W().RunTurn();
    EXPECT_EQ(W().Board()[9], "R R R Y . . . .") << "the blues are gone and the red above has settled";
    EXPECT_EQ(W().Board()[8], ". . . . . . . .");

    ASSERT_TRUE(W().Play().FindForHammer({1, 0}));
    W().Play().UseHammer();
    auto hammer = Queued<Logic::Play::UseHammerCmd>();
    W().Step(10);
    // Calls the end event by hand after ten frames. It only marks the end; the command finishes in
    // its next step, so code that checks IsDone straight after the event still sees false.
    hammer->OnAnimEnd();
    EXPECT_FALSE(hammer->IsDone);
    W().Step();
    EXPECT_TRUE(hammer->IsDone) << "the frame after the end event";
}

TEST_F(PropsViewTest, WithTheEffectRuntimeTheHammerPlaysItsAnimationAndStillEndsItsTurn) {
    ::Engine::GameObject* root = ::Engine::GameObject::Create("Effects");
    // The effect manager is there before the hammer is used, so the command can start a real
    // animation instead of only waiting out its time.
    root->AddComponent<Pfx::PfxManager>();
    Board({"R B . . . . . ."});
    for (ElementData* e : W().Grid().GetElements([](ElementData*) { return true; })) Grid().AddElement(e);
    ASSERT_TRUE(W().Play().FindForHammer({0, 0}));
    W().Play().UseHammer();
    auto hammer = Queued<Logic::Play::UseHammerCmd>();
    ASSERT_TRUE(hammer);
    const int32_t frames = FramesUntilDone(hammer);
    // Only an upper limit is checked, because an animation may report its end before the fixed
    // duration is over.
    EXPECT_LE(frames * TurnWorld::kFrame, Logic::Play::UseHammerCmd::AnimDuration + 3 * TurnWorld::kFrame);
    W().RunTurn();
    EXPECT_EQ(W().Board().back(), ". B . . . . . .");
    EXPECT_EQ(Grid().ElementViewCount(), 1u);
}

class CountingTest : public PropsTest {
protected:
    void SetUp() override {
        PropsTest::SetUp();
        ::Engine::GameObject* host = ::Engine::GameObject::Create("Guide");
        host->AddComponent<Logic::Guide::GuideManager>();
        ASSERT_NE(Logic::Guide::GuideManager::Instance, nullptr);
        Logic::Guide::GuideManager::Instance->IsGuideEliminate = true;
    }
};

TEST_F(CountingTest, TheTutorialNumbersAGroupOfFourThenTheModelWorkAndCreditsComeAtEightHundredMs) {
    Board({"R R R R . . . ."});
    At(2, 0)->SetLoadItem(LoadItemType::Star);
    const int32_t stars = Data::Game::GameDataManager::Instance->BombStars();
    CellSet cells;
    for (int32_t x = 0; x < 4; ++x) cells.Add({x, 0}, W().Grid().GetCellAt(x, 0));
    // Puts the play into a turn and then hands the group to EliminateCombo directly, so that this
    // one command can be followed without the match search.
    W().Play().SwitchState(RoundState::Idle);
    W().Play().EliminateCombo(cells, false);
    auto elim = Queued<Logic::Play::EliminateColorCmd>();
    ASSERT_TRUE(elim);
    EXPECT_TRUE(elim->IsGuideWait());
    int32_t frames = 0;
    while (elim->IsGuideWait() && frames < 200) {
        // Throughout the counting the four cells stay filled and the star is not yet credited, so
        // other code still sees the full group for those 0.8 seconds.
        EXPECT_NE(At(0, 0), nullptr) << "the group stays in the model while it is counted";
        EXPECT_EQ(Data::Game::GameDataManager::Instance->BombStars(), stars) << "credits only after the counting";
        W().Step();
        ++frames;
    }
    EXPECT_NEAR(frames * TurnWorld::kFrame, 0.8f, 2 * TurnWorld::kFrame);
    // The group leaves the model and its star is credited in the same frame that ends the wait.
    // The command's own count of removals is still 0 there and starts one frame later.
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(Data::Game::GameDataManager::Instance->BombStars(), stars + 1);
    EXPECT_EQ(elim->Sum(), 0);
    W().Step();
    EXPECT_EQ(elim->Sum(), 1) << "the first removal on the next frame";
}

TEST_F(CountingTest, AReloadDuringTheCountingLeavesTheNextGameUntouched) {
    Board({"R R R R . . . ."});
    CellSet cells;
    for (int32_t x = 0; x < 4; ++x) cells.Add({x, 0}, W().Grid().GetCellAt(x, 0));
    W().Play().SwitchState(RoundState::Idle);
    W().Play().EliminateCombo(cells, false);
    W().Step(20);
    W().Play().Reload();
    // The new blues stand on the very cells the stopped elimination was counting, so if it were
    // still alive, it would clear them here. No turn is started, so they do not match by
    // themselves.
    Board({"B B B B . . . ."});
    W().Step(120);
    EXPECT_EQ(W().Board().back(), "B B B B . . . .");
}

class LightningTest : public PropsTest {
protected:
    // The edge-case board around a red lightning at (2, 2): blue two to its left and one above, a blue three
    // away, a red pair touching the recoloured cell at (0, 2), a blue star to its right, a blue lightning below.
    void EdgeBoard() {
        Board({". . . . . . . .",
               "R . . . . . . .",
               "R . B . . . . .",
               "B . R B . B . .",
               ". . B . . . . .",
               ". . . . . . . ."});
        // The items are set after the board is filled, since they belong to single elements:
        // lightnings at (2,2) and (2,1), and a star at (3,2).
        At(2, 2)->SetLoadItem(LoadItemType::Lightning);
        At(3, 2)->SetLoadItem(LoadItemType::Star);
        At(2, 1)->SetLoadItem(LoadItemType::Lightning);
    }
    CellSet CellsAt(std::vector<CellPos> at) const {
        CellSet cells;
        for (const CellPos& p : at) cells.Add(p, world->Grid().GetCellAt(p.X, p.Y));
        return cells;
    }
};

TEST_F(LightningTest, ALightningRecoloursItsReachAndFlagsWhatItJoins) {
    EdgeBoard();
    const int32_t before = Score();
    auto cmd = std::make_shared<Logic::Play::EliminateLightningCmd>();
    // Init does all the model work at once. No frame is stepped in this test, so the checks below
    // see the state before any display has run.
    cmd->Init(CellsAt({{2, 2}}));
    // Reach: (0,2) two to the left, (2,3) above, (3,2) with its star, (2,1) the lightning below.
    for (CellPos p : std::vector<CellPos>{{0, 2}, {2, 3}, {3, 2}, {2, 1}}) {
        SCOPED_TRACE(PosText(p));
        EXPECT_EQ(At(p.X, p.Y)->Color, ItemColor::Red);
        EXPECT_TRUE(At(p.X, p.Y)->IsMatch);
    }
    EXPECT_TRUE(At(0, 2)->IsLightningFlag);
    EXPECT_TRUE(At(2, 3)->IsLightningFlag);
    EXPECT_FALSE(At(3, 2)->IsLightningFlag) << "a star is recoloured, not flagged";
    EXPECT_TRUE(At(2, 1)->IsLightningFlag) << "a reached lightning is flagged, to fire in the next pass";
    EXPECT_EQ(At(5, 2)->Color, ItemColor::Blue) << "distance 3 is out of reach";
    EXPECT_FALSE(At(5, 2)->IsLightningFlag);
    // (0,3) joins because it touches (0,2), which has just turned red, and (0,4) joins through
    // (0,3). They were red before, so only their flags change.
    EXPECT_TRUE(At(0, 3)->IsLightningFlag && At(0, 4)->IsLightningFlag) << "the red pair touching (0,2), whole";
    EXPECT_EQ(At(0, 3)->Color, ItemColor::Red);
    EXPECT_TRUE(At(2, 2)->IsLightningFlag);
    EXPECT_FALSE(At(2, 2)->HasLoadItem()) << "the fired element is no longer a lightning";
    // One lightning was handed in, so one bomb score is added. The lightning reached at (2,1) is
    // only flagged and adds its own when it fires.
    EXPECT_EQ(Score(), before + BombScore());
}

TEST_F(LightningTest, AReachedLightningFiresInTheNextPassOfTheSameTurn) {
    EdgeBoard();
    // A flagged lightning fires without a match group.
    At(2, 2)->SetLightningFlag(true);
    // Entering this state collects the flagged lightning, queues its command and moves straight on
    // to Idle, as the two checks below show.
    W().Play().SwitchState(RoundState::LoadItem);
    EXPECT_TRUE(Queued<Logic::Play::EliminateLightningCmd>());
    EXPECT_EQ(W().Play().CurState(), RoundState::Idle);
    int32_t fired = 1;
    // Holding the command by shared pointer keeps it alive, so a later command cannot get the same
    // address and be taken for this one.
    std::shared_ptr<Logic::Play::EliminateLightningCmd> seen = Queued<Logic::Play::EliminateLightningCmd>();
    for (int32_t i = 0; i < 3000 && W().Play().IsRunning; ++i) {
        W().Step();
        auto now = Queued<Logic::Play::EliminateLightningCmd>();
        if (now && now != seen) {
            ++fired;
            seen = now;
        }
    }
    // The lightning at (2,2) fires first and flags the one at (2,1), which fires in the following
    // pass. Each sends one score message.
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(heard.scores.size(), 2u);
    for (ElementData* e : W().Grid().GetElements([](ElementData*) { return true; }))
        EXPECT_FALSE(e->IsLightningFlag) << "the bomb-star stage clears every flag";
}

TEST_F(LightningTest, TwoLightningsScoreTwiceAndTheDisplayCountsInTwoSteps) {
    Board({". . . . . . . .",
           "R . . . . . . B",
           ". . . . . . . ."});
    At(0, 1)->SetLoadItem(LoadItemType::Lightning);
    At(7, 1)->SetLoadItem(LoadItemType::Lightning);
    const int32_t before = Score();
    auto cmd = std::make_shared<Logic::Play::EliminateLightningCmd>();
    // The two stand at opposite ends of the row, seven columns apart and out of each other's
    // reach, so neither affects what the other does.
    cmd->Init(CellsAt({{0, 1}, {7, 1}}));
    W().Play().AddCmd(cmd);
    W().Play().SwitchState(RoundState::Idle);
    EXPECT_EQ(Score(), before + 2 * BombScore()) << "at once";
    const int32_t frames = FramesUntilDone(cmd);
    // The display takes at least 1.5 seconds for each lightning, so two need 3 seconds, less one
    // frame for rounding.
    EXPECT_GE(frames * TurnWorld::kFrame, 2 * 1.5f - TurnWorld::kFrame);
    const int32_t b = BombScore();
    // The real score has already risen by both. The messages split it for the display: the first
    // goes from the old score to one bomb score more, the second on from there, so the steps join
    // without a gap.
    EXPECT_EQ(heard.scores,
              (std::vector<std::pair<int32_t, int32_t>>{{before, before + b}, {before + b, before + 2 * b}}));
}

TEST_F(LightningTest, ALightningInAMatchGroupMeansNoGroupIsEliminatedInThatPass) {
    Board({"R R R R . . . ."});
    At(1, 0)->SetLoadItem(LoadItemType::Lightning);
    W().Play().SwitchState(RoundState::LoadItem);
    EXPECT_TRUE(Queued<Logic::Play::EliminateLightningCmd>());
    EXPECT_FALSE(Queued<Logic::Play::EliminateColorCmd>());
    // The first pass fires the lightning and leaves the four reds in place, now flagged;
    // eliminating them at once would remove cells the lightning still works on.
    EXPECT_EQ(W().Board().back(), "R R R R . . . .");
    W().RunTurn();
    EXPECT_EQ(W().Board().back(), ". . . . . . . .") << "the next pass eliminates the flagged group";
}

TEST_F(LightningTest, AReloadStopsTheDisplayBeforeItSendsAStaleScore) {
    EdgeBoard();
    At(2, 2)->SetLightningFlag(true);
    W().Play().SwitchState(RoundState::LoadItem);
    W().Step(20);
    ASSERT_TRUE(Queued<Logic::Play::EliminateLightningCmd>());
    W().Play().Reload();
    // Steps on well after the reload: a display that was still running would send a score of the
    // game that has been left.
    W().Step(300);
    EXPECT_TRUE(heard.scores.empty());
}

class CostStarsTest : public PropsViewTest {
protected:
    // A dealt panel of one-colour blocks (left, middle, right).
    void Panel(ItemColor left, ItemColor middle, ItemColor right, int32_t stars) {
        Board({". . . . . . . ."});
        int32_t i = 0;
        for (auto [slot, colour] : std::vector<std::pair<WaitBlockType, ItemColor>>{
                 {WaitBlockType::Left, left}, {WaitBlockType::Middle, middle}, {WaitBlockType::Right, right}}) {
            // A colour of None leaves that slot empty.
            if (colour == ItemColor::None) continue;
            BlockPtr block = BlockFromOffsets({{0, 0}, {1, 0}}, colour);
            W().Panel().AddBlockData(block, slot);
            Board::PlayViewManager::Instance->AddBlockView(block.get());
            ++i;
        }
        Data::Game::GameDataManager::Instance->SetBombStars(stars);
        // Building the board and the panel may send messages of its own, so the list is cleared to
        // hold only what the command sends.
        heard.names.clear();
    }
    int32_t Stars() const { return Data::Game::GameDataManager::Instance->BombStars(); }
    int32_t Lightnings() const {
        int32_t n = 0;
        // Counts lightnings per element over the three dealt slots; an empty slot is skipped and
        // the holder is not looked at.
        for (BlockData* b : {world->Panel().LeftData.get(), world->Panel().MiddleData.get(), world->Panel().RightData.get()})
            if (b)
                for (const auto& e : b->Elements) n += e->HasLightning() ? 1 : 0;
        return n;
    }
};

TEST_F(CostStarsTest, TooFewStarsAnEmptySlotOrNoFreeBlockGiveNoBomb) {
    const int32_t cost = Config::ConfCommon::Get(0)->DyeingProgress;
    struct Case {
        const char* name;
        ItemColor right;
        int32_t stars;
        bool allCarry;
        std::vector<std::string> heard;
    };
    // The three refusals are told apart by their messages: too few stars send a reset, an empty
    // slot sends nothing, and a panel where each block already carries an item sends a wait. The
    // first case is one star short, the closest value that still fails.
    const Case cases[] = {
        {"too few stars", ItemColor::Red, cost - 1, false, {"OnBombStarNumReset"}},
        {"an empty slot", ItemColor::None, cost, false, {}},
        {"every block carries an item", ItemColor::Red, cost, true, {"OnBombStarWait"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel(ItemColor::Red, ItemColor::Blue, c.right, c.stars);
        if (c.allCarry)
            for (BlockData* b : {W().Panel().LeftData.get(), W().Panel().MiddleData.get(), W().Panel().RightData.get()})
                b->SetLoadItem(LoadItemType::Coin);
        std::make_shared<Logic::Play::CostStarsCmd>()->Init();
        EXPECT_EQ(heard.names, c.heard);
        EXPECT_EQ(Stars(), c.stars) << "the stars stay";
        EXPECT_EQ(Lightnings(), 0);
    }
}

TEST_F(CostStarsTest, AMissingColourIsPassedOverAndTheFlightLocksDragsForTwoAndAHalfSeconds) {
    const int32_t cost = Config::ConfCommon::Get(0)->DyeingProgress;
    // Bomb colour Blue (BombNum 1), no blue in the panel: the green block gets it and BombNum rises by 2.
    Panel(ItemColor::Red, ItemColor::Green, ItemColor::Red, cost + 2);
    Store::StoreRoot::Inst->Game->BombNum = 1;
    ASSERT_EQ(Data::Game::GameDataManager::Instance->GetBombColor(), ItemColor::Blue);
    std::make_shared<Logic::Play::CostStarsCmd>()->Init();
    // Only the price is taken off, so of cost + 2 stars 2 remain.
    EXPECT_EQ(Stars(), 2);
    // BombNum 1 asks for blue, which the panel lacks, so it moves on to 2, green, and finds the
    // middle block. Placing the bomb moves it on once more, to 3, which is yellow.
    EXPECT_EQ(Data::Game::GameDataManager::Instance->BombNum(), 3);
    EXPECT_EQ(Data::Game::GameDataManager::Instance->GetBombColor(), ItemColor::Yellow);
    EXPECT_TRUE(W().Panel().MiddleData->Elements[0]->HasLightning());
    EXPECT_EQ(W().Panel().MiddleData->LoadItem, LoadItemType::Lightning);
    Logic::LogicManager& logic = *Logic::LogicManager::Instance;
    // Dragging is locked as soon as Init returns, before any frame has been stepped.
    EXPECT_FALSE(logic.CanOperate());
    int32_t frames = 0;
    while (!logic.CanOperate() && frames < 400) {
        W().Step();
        ++frames;
    }
    EXPECT_NEAR(frames * TurnWorld::kFrame, 2.5f, 2 * TurnWorld::kFrame);
    // The reset is the only message of the flight. The list was cleared in Panel, so nothing
    // earlier is mixed in.
    EXPECT_EQ(heard.names, (std::vector<std::string>{"OnBombStarNumReset"}));

    // A reload in the middle of a flight lifts the lock at once.
    Panel(ItemColor::Red, ItemColor::Red, ItemColor::Red, cost);
    std::make_shared<Logic::Play::CostStarsCmd>()->Init();
    EXPECT_FALSE(logic.CanOperate());
    W().Step(20);
    // The flight is still under way after 20 frames, so the reload below really interrupts it.
    EXPECT_EQ(W().Play().BombFlights(), 1u);
    W().Play().Reload();
    EXPECT_EQ(W().Play().BombFlights(), 0u);
    // The lock has to be lifted by the reload itself: the flight that would have ended it is gone,
    // and the next game would otherwise begin with dragging blocked.
    EXPECT_TRUE(logic.CanOperate());
    W().Step(200);
    EXPECT_TRUE(heard.names.empty()) << "the stopped flight sends nothing";
}

}  // namespace
