/*
 * Checks the rules of a turn on small hand-made boards: falling, matching, rising rows, scoring,
 * timing and the end of a game. A test starts a game, writes cells with AsciiBoard::Fill or whole
 * blocks with Put, then enters one state, steps one command by itself, or lets RunTurn play the
 * turn out. Results are read from the board, the score and the recorded messages. The managers,
 * the PlayDataDefine settings and the vibration device are shared through statics, so what a test
 * changes there is put back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "framework/config/ConfCommon.h"
#include "framework/message/Messager.h"
#include "framework/sound/VibrateManager.h"
#include "puzzle/engine/AllMoveCmd.h"
#include "puzzle/engine/ClearGridCmd.h"
#include "puzzle/engine/EliminateColorCmd.h"
#include "puzzle/engine/GameEndCmd.h"
#include "puzzle/model/GroupIdCounter.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataFactory.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

using namespace Data::Play;
using Logic::Play::RoundState;

// Rows of an 8 x 10 board: the given rows at the bottom (last = row 0), empty above.
std::vector<std::string> Rows(std::vector<std::string> bottom) {
    // One given row gets nine empty rows above it. At most ten may be given, because the
    // subtraction is unsigned and would wrap.
    std::vector<std::string> rows(10 - bottom.size(), ". . . . . . . .");
    rows.insert(rows.end(), bottom.begin(), bottom.end());
    return rows;
}

class TurnRulesTest : public TurnFixture {
protected:
    // A block of one colour over cells given as offsets from its anchor.
    static BlockPtr MakeBlock(ItemColor colour, const std::vector<CellPos>& cells, bool alone = false) {
        std::vector<ElementPtr> elems;
        for (const CellPos& c : cells)
            elems.push_back(PlayDataFactory::CreateElement(ElementType::Color, c.X, c.Y, 0, colour));
        // Each call takes the next group id, so two blocks of one colour still carry different
        // ids.
        return PlayDataFactory::CreateBlock(elems, GroupIdCounter::Next(), alone, BirthType::Use, 2, GenType::Normal);
    }
    // Writes a block onto the board at the anchor, as the model keeps placed blocks.
    void Put(int32_t x, int32_t y, const BlockPtr& block) {
        // A failed assertion here leaves only this helper, not the calling test, and the elements
        // then stay unsorted.
        ASSERT_TRUE(W().Grid().FillBlock(x, y, block));
        // The elements are ordered for the same direction that Settle hands to the slide command.
        PlayDataManager::SortElements(block->Elements, PlayDataDefine::MoveDirection);
    }
    // A game after the first, so that eliminations score by the configured table.
    void SecondGame(int32_t seed) {
        // One call on a new fixture still counts as the first game; the second call with the same
        // seed moves past it.
        W().EmptyGame(seed);
        W().EmptyGame(seed);
    }
    // Settles the board with one slide command; whether anything moved.
    bool Settle() {
        // The groups are refreshed first because the tests have just written cells by hand. The
        // command is called directly and never queued, so the final positions can be read from the
        // model without stepping a frame.
        W().Model().UpdateCellGroup();
        auto cmd = std::make_shared<Logic::Play::AllMoveCmd>();
        cmd->Init(PlayDataDefine::MoveDirection);
        return cmd->TryMove();
    }
    // With FillBlocks at 1 the turn counts as a placement round and GoUp may raise rows; tests
    // that want the rows to stay put write -1 instead. Set it after the game has been started and
    // before GoUp is entered.
    static void MakeNormalRound() { Data::Analyze::AnalyzeDataManager::Instance->Data().FillBlocks = 1; }
    int32_t Score() const { return Data::Level::LevelDataManager::Instance->CurScore(); }
    int64_t Count(const std::string& name) const {
        const auto names = W().MessageNames();
        return std::count(names.begin(), names.end(), name);
    }
    // Const so that the const helpers can use it, yet it still hands out a world that can be
    // changed.
    TurnWorld& W() const { return *world; }
};

TEST_F(TurnRulesTest, SettlingMovesBlocksAsOnePieceAndAloneBlocksOneByOne) {
    struct Case {
        const char* name;
        std::vector<std::string> singles;  // single-element blocks, bottom rows
        std::vector<CellPos> block;        // one red block's cells, offsets from (2, 6)
        bool alone;
        std::vector<std::string> expected;  // bottom rows after settling
        bool moves;
    };
    // The block starts in row 6. In the first case its middle element can fall 5 rows, onto the B
    // in row 0, and the outer two could fall 6; as one piece all three fall 5, to row 1. Alone,
    // the outer two reach row 0 instead. In the third case the free distances are 5 and 4, so the
    // pair falls 4, to row 2.
    const Case cases[] = {
        {"a horizontal block rests where one element is held", {". . . B . . . ."}, {{0, 0}, {1, 0}, {2, 0}}, false,
         {". . . . . . . .", ". . R R R . . .", ". . . B . . . ."}, true},
        {"the same block alone falls element by element", {". . . B . . . ."}, {{0, 0}, {1, 0}, {2, 0}}, true,
         {". . . . . . . .", ". . . R . . . .", ". . R B R . . ."}, true},
        {"a block falls by the smallest free distance", {". . . B . . . .", ". . B B . . . ."}, {{0, 0}, {1, 0}}, false,
         {". . R R . . . .", ". . . B . . . .", ". . B B . . . ."}, true},
    };
    for (const Case& c : cases) {
        W().EmptyGame(1);
        AsciiBoard::Fill(W().Grid(), Rows(c.singles));
        BlockPtr block = MakeBlock(ItemColor::Red, c.block, c.alone);
        Put(2, 6, block);
        // Done once the block is on the board, so that Settle finds separate pieces to move.
        if (c.alone) W().Model().SplitBlockOneByOne(*block);
        EXPECT_EQ(Settle(), c.moves) << c.name;
        std::vector<std::string> board = W().Board();
        // Only as many bottom rows as the case lists are compared; anything left higher up would
        // go unnoticed.
        std::vector<std::string> bottom(board.end() - static_cast<std::ptrdiff_t>(c.expected.size()), board.end());
        EXPECT_EQ(bottom, c.expected) << c.name;
    }
}

TEST_F(TurnRulesTest, AHorizontalPairHeldAtOneEndDoesNotMoveAndNothingToSettleQueuesNothing) {
    W().EmptyGame(2);
    AsciiBoard::Fill(W().Grid(), Rows({"B . . . . . . ."}));
    // The left element rests on the B and can fall 0 rows, the right one could fall 1. The smaller
    // distance counts, so the pair stays.
    Put(0, 1, MakeBlock(ItemColor::Red, {{0, 0}, {1, 0}}));
    EXPECT_FALSE(Settle());
    // The machine passes AutoMove without a command.
    W().Play().SwitchState(RoundState::Idle);
    // One step takes the machine from Idle into AutoMove, where the empty queue shows that the
    // failed slide left no command behind.
    W().Step();
    EXPECT_EQ(W().Play().CurState(), RoundState::AutoMove);
    EXPECT_FALSE(W().Play().HasCmds());
    W().Play().Reload();
}

TEST_F(TurnRulesTest, OnlyContactsMadeByTheSlideAreMarked) {
    W().EmptyGame(3);
    AsciiBoard::Fill(W().Grid(), Rows({". . . R . . . ."}));
    // The pair lands in column 0, rows 0 and 1. Its two reds touched before the fall as well, so
    // that is no new contact, and the empty column 1 keeps it apart from the lone red, which lands
    // at (2, 0) beside the red at (3, 0).
    BlockPtr pair = MakeBlock(ItemColor::Red, {{0, 0}, {0, 1}});  // one red group falling together
    Put(0, 5, pair);
    BlockPtr lone = MakeBlock(ItemColor::Red, {{0, 0}});
    Put(2, 7, lone);
    // Clears every mark first, so that any mark found afterwards was set by the slide.
    for (ElementData* e : W().Grid().GetElements([](ElementData*) { return true; })) e->SetMatch(false);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(pair->Elements[0]->IsMatch);
    EXPECT_FALSE(pair->Elements[1]->IsMatch);
    EXPECT_TRUE(lone->Elements[0]->IsMatch) << "fell next to a red that stayed";
    EXPECT_TRUE(W().Grid().GetCellAt(3, 0)->Element->IsMatch) << "and so is that neighbour";
}

TEST_F(TurnRulesTest, TheLowBoardRuleSetsHowManyRowsRiseOnTheFirstGoUpOfATurn) {
    struct Case {
        int32_t low;
        int32_t high;  // -1: empty board
        int32_t rows;
    };
    // With the top filled row at high, high + 1 rows are in use and the expected rise is low minus
    // that, but at least 1. Low 8 and high 2 give 8 - 3 = 5, an empty board gives 8 - 0 = 8, and
    // high 7 gives 0, which becomes 1. With low 0 the minimum applies in both cases.
    const Case cases[] = {{8, 2, 5}, {8, -1, 8}, {8, 5, 2}, {8, 6, 1}, {8, 7, 1}, {0, 2, 1}, {0, -1, 1}};
    // The setting is static and outlives this test's world, so it is saved here and restored after
    // the loop.
    const int32_t savedLow = PlayDataDefine::GoUpAfterEmptyGrid;
    for (const Case& c : cases) {
        SecondGame(5);
        PlayDataDefine::GoUpAfterEmptyGrid = c.low;
        if (c.high >= 0) Put(0, c.high, MakeBlock(ItemColor::Red, {{0, 0}}));
        MakeNormalRound();
        // Drops earlier messages, so that the count covers just the rows raised by this GoUp. Each
        // row sends one OnFloorNumChange, and all of them rise inside the SwitchState call.
        W().ClearMessages();
        W().Play().SwitchState(RoundState::GoUp);
        EXPECT_EQ(Count("OnFloorNumChange"), c.rows) << "low " << c.low << " high " << c.high;
        EXPECT_EQ(Data::Game::GameDataManager::Instance->Floor(), c.rows);
        EXPECT_EQ(W().Play().CurState(), RoundState::Idle) << "rows rose: back to settling";
        // The rest of the turn: its second GoUp arms one row for the next turn (the state keeps its count).
        W().RunTurn();
    }
    PlayDataDefine::GoUpAfterEmptyGrid = savedLow;
}

TEST_F(TurnRulesTest, RowsRiseOncePerTurnAndTheFirstGameReadsRow604) {
    const int32_t savedLow = PlayDataDefine::GoUpAfterEmptyGrid;
    // A limit of 0 leaves the minimum rise of one row, so the element put at (3, 0) must be found
    // at (3, 1).
    PlayDataDefine::GoUpAfterEmptyGrid = 0;
    for (int32_t game : {1, 2}) {
        W().EmptyGame(6);  // the first call makes the first game, the second the next one
        if (game == 2) {
            // nothing else
        }
        ASSERT_EQ(Data::Analyze::AnalyzeDataManager::Instance->IsFirstGame(), game == 1);
        Put(3, 0, MakeBlock(ItemColor::Red, {{0, 0}}));
        MakeNormalRound();
        W().Play().SwitchState(RoundState::GoUp);
        const auto& ids = Data::Analyze::AnalyzeDataManager::Instance->Data().GoUpIdRound;
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.back(), game == 1 ? 604 : 606);
        EXPECT_EQ(W().Grid().GetCellAt(3, 1)->Element != nullptr, true) << "the board moved up one row";
        W().RunTurn();
        EXPECT_EQ(Data::Game::GameDataManager::Instance->Floor(), 1) << "the second GoUp of the turn raises nothing";
    }
    PlayDataDefine::GoUpAfterEmptyGrid = savedLow;
}

TEST_F(TurnRulesTest, EachPlacedRoundIsCountedOnceByTheRoundEnd) {
    W().NewGame(21);
    // A reference, so the later checks read the live record, while game and level below are copies
    // from before the placement.
    const Store::AnalyzeData& record = Data::Analyze::AnalyzeDataManager::Instance->Data();
    for (int32_t round = 1; round <= 3; ++round) {
        const int32_t game = record.GameRound;
        const int32_t level = record.CurLvRound;
        ASSERT_TRUE(W().PlaceBest());
        W().RunTurn();
        EXPECT_EQ(record.GameRound, game + 1) << "round " << round;
        EXPECT_EQ(record.CurLvRound, level + 1) << "round " << round;
        EXPECT_FALSE(Data::Analyze::AnalyzeDataManager::Instance->IsNormalRound()) << "the round was closed";
    }
}

TEST_F(TurnRulesTest, AGroupOfFourIsRemovedOneEveryTenthOfASecondWithItsBlankAfterIt) {
    SecondGame(7);
    AsciiBoard::Fill(W().Grid(), Rows({"R R R R X . . ."}));
    CellSet group;
    for (int32_t x = 0; x < 4; ++x) group.Add({x, 0}, W().Grid().GetCellAt(x, 0));
    const int32_t coinsBefore = Data::Props::PropsDataManager::Instance->CoinCount();
    // The coin has to be loaded before Init, because Init already removes the elements from the
    // model and credits what they carry.
    W().Grid().GetCellAt(1, 0)->Element->SetLoadItem(LoadItemType::Coin);
    const int32_t score0 = Score();
    auto cmd = std::make_shared<Logic::Play::EliminateColorCmd>();
    cmd->Init(group, 1, false);
    // The model work is done at once: the group and its blank are off the board, the coin is credited.
    EXPECT_EQ(W().Board().back(), ". . . . . . . .");
    EXPECT_EQ(Data::Props::PropsDataManager::Instance->CoinCount(),
              coinsBefore + Config::ConfCommon::Get(0)->BlockCoin);
    ASSERT_EQ(W().Play().SplitBlocks().size(), 1u) << "the blank's block waits to be split";
    EXPECT_TRUE(W().Play().SplitBlocks()[0]->Elements.empty());

    // Stepped frame by frame: a removal about every 0.1 s from 0.1 s, the blank 0.1 s after the last, then done.
    std::vector<int32_t> removalFrames;
    int32_t frame = 0;
    int32_t last = 0;
    // The command is not in the machine's queue, so the loop advances the engine and updates it by
    // hand, once per frame. Sum rises with each removal. At 6 frames per tenth of a second the
    // five removals fall near frames 6, 12, 18, 24 and 30, and the command ends near 42. The limit
    // of 200 stops a command that never finishes.
    while (!cmd->IsDone && frame < 200) {
        ++frame;
        Engine::Step(TurnWorld::kFrame);
        cmd->OnUpdate();
        if (cmd->Sum() != last) {
            last = cmd->Sum();
            removalFrames.push_back(frame);
        }
    }
    ASSERT_EQ(removalFrames.size(), 5u);
    EXPECT_NEAR(removalFrames[0], 6, 1);
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(removalFrames[i] - removalFrames[i - 1], 6, 1) << i;
    EXPECT_NEAR(frame - removalFrames[4], 12, 1) << "the blank's interval is 0.2 s";
    // Five scoring calls with combo 1: four reds and the colourless blank, 5 points each by the table.
    EXPECT_EQ(Score() - score0, 5 * Config::ConfCommon::Get(0)->EliminateOneScore.at(0));
}

// Both start at values the test does not expect, so a handler that is never called makes it fail.
bool g_heardRunning = true;
int32_t g_heardCombo = -1;
void HeardRoundEnd() {
    g_heardRunning = Logic::Play::PlayManager::Instance->IsRunning;
    g_heardCombo = Logic::Play::PlayManager::Instance->GetCombo();
}

TEST_F(TurnRulesTest, TwoGroupsInOnePassRaiseTheComboOnceAndBothCommandsShareIt) {
    SecondGame(8);
    AsciiBoard::Fill(W().Grid(), Rows({"R R R R . B B B", "R R R R . B B B"}));
    // These elements were written by hand and not brought together by a slide, so they are marked
    // here for the group search.
    for (ElementData* e : W().Grid().GetElements([](ElementData*) { return true; })) e->SetMatch(true);
    MakeNormalRound();
    const int32_t score0 = Score();
    // Entering LoadItem finds both groups, queues one command for each and returns to Idle within
    // this call; the removals only play during RunTurn.
    W().Play().SwitchState(RoundState::LoadItem);
    EXPECT_EQ(W().Play().GetCombo(), 1);
    EXPECT_EQ(W().Play().QueuedCmds().size(), 2u);
    EXPECT_EQ(W().Play().CurState(), RoundState::Idle);
    // The controller hears the round's end with the machine stopped and the turn's combo count still there.
    Message::Messager::Add(Message::MessageCmd::OnPlayRoundEnd, &HeardRoundEnd);
    // The handler must hear combo 1 while the count reads 0 after the turn, so the reset has to
    // come after the round-end message.
    W().RunTurn();
    Message::Messager::Remove(Message::MessageCmd::OnPlayRoundEnd, &HeardRoundEnd);
    EXPECT_FALSE(g_heardRunning);
    EXPECT_EQ(g_heardCombo, 1);
    // 14 elements at combo 1; the combo count is back to 0 after the turn.
    EXPECT_EQ(Score() - score0, 14 * Config::ConfCommon::Get(0)->EliminateOneScore.at(0));
    EXPECT_EQ(W().Play().GetCombo(), 0);
}

TEST_F(TurnRulesTest, InfoWaitsAFifthOfASecondAfterADealAndPassesAtOnceWithout) {
    W().EmptyGame(9);
    // The deal happens on entering Info, which is why the panel needs nothing before any frame has
    // passed. The wait that follows is 0.2 s, or 12 frames.
    W().Play().SetGenerateOn(true);
    W().Play().SwitchState(RoundState::Info);
    EXPECT_EQ(W().Panel().GetNeedNum(), 0) << "dealt";
    int32_t frames = 0;
    while (W().Play().CurState() == RoundState::Info && frames < 100) {
        W().Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 12, 1);
    W().Play().Reload();

    W().EmptyGame(10);
    W().Play().SetGenerateOn(false);
    W().Play().SwitchState(RoundState::Info);
    EXPECT_EQ(W().Play().CurState(), RoundState::BombStar);
    W().Play().Reload();
}

TEST_F(TurnRulesTest, AGameNotOverPassesGameEndSilently) {
    W().NewGame(11);
    W().Play().SwitchState(RoundState::GameEnd);
    EXPECT_FALSE(W().Play().IsRunning) << "RoundEnd in the same frame";
    // No frame is stepped, and the whole list is compared, so a game-end message would fail the
    // test too.
    EXPECT_EQ(W().MessageNames(), (std::vector<std::string>{"OnPlayRoundEnd"}));
}

TEST_F(TurnRulesTest, APanelThatFitsNowhereEndsTheGameAndClearsBoardAndPanel) {
    W().EmptyGame(12);
    // Rows 0..8 full, no two neighbours alike; only the top row is free.
    const char* colours = "RBGY";
    std::vector<std::string> rows = {". . . . . . . ."};
    for (int32_t y = 8; y >= 0; --y) {
        std::string row;
        // Neighbours in a row differ by 1 in the index and neighbours in a column by 2, both
        // modulo 4, so no two are alike. Row 0 reads R B G Y and row 1 G Y R B, each repeated.
        for (int32_t x = 0; x < 8; ++x) row += std::string(row.empty() ? "" : " ") + colours[(x + 2 * y) % 4];
        rows.push_back(row);
    }
    AsciiBoard::Fill(W().Grid(), rows);
    // The single blue takes (0, 9), above a red. The two blocks left are both two cells high while
    // only cells of the top row are free, so neither fits.
    W().Panel().AddBlockData(MakeBlock(ItemColor::Blue, {{0, 0}}), WaitBlockType::Middle);
    W().Panel().AddBlockData(MakeBlock(ItemColor::Red, {{0, 0}, {0, 1}}), WaitBlockType::Left);
    W().Panel().AddBlockData(MakeBlock(ItemColor::Green, {{0, 0}, {0, 1}}), WaitBlockType::Right);
    ASSERT_TRUE(W().Place(WaitBlockType::Middle, 0, 9));
    // Not a placement round for the rising rows: the turn only settles, tests and ends.
    Data::Analyze::AnalyzeDataManager::Instance->Data().FillBlocks = -1;
    W().RunTurn();
    const auto& m = W().Messages();
    ASSERT_EQ(W().MessageNames(), (std::vector<std::string>{"OnPlayGameEnd", "OnPlayGameEndAnimStop", "OnPlayRoundEnd"}));
    // The greying takes at least 2 s, then the clear its own time.
    EXPECT_GE(m[1].frame - m[0].frame, 120);
    EXPECT_EQ(m[2].frame, m[1].frame) << "RoundEnd right after the animation stop";
    EXPECT_TRUE(W().Play().IsGameEnd);
    EXPECT_FALSE(W().Play().IsSpikeOpen);
    EXPECT_EQ(W().Grid().FindElementMaxLine(), -1);
    EXPECT_EQ(W().PanelText(), (std::vector<std::string>{"-", "-", "-", "-"}));
}

TEST_F(TurnRulesTest, TheClearCommandOnAnEmptyBoardLastsItsSweepAndTheGreyingTwoSeconds) {
    W().EmptyGame(13);
    auto clear = std::make_shared<Logic::Play::ClearGridCmd>();
    clear->Init();
    // 10 * 0.075 + 0.7 gives 1.45 s, even though there is nothing on the board to clear.
    EXPECT_NEAR(clear->TotalTimes(), 10 * 0.075f + 0.7f, 1e-4);
    auto grey = std::make_shared<Logic::Play::GameEndCmd>();
    grey->Init();
    // The index starts at the top row, 9, and passes 0 to end at -1, so ten rows share the 120
    // frames.
    EXPECT_EQ(grey->BeginIndex(), 9);
    int32_t frames = 0;
    while (!grey->IsDone && frames < 1000) {
        Engine::Step(TurnWorld::kFrame);
        grey->OnUpdate();
        ++frames;
    }
    EXPECT_EQ(grey->BeginIndex(), -1) << "every row greyed, top first";
    EXPECT_NEAR(frames, 120, 1);
}

TEST_F(TurnRulesTest, VibrationRowsFollowTheComboAndAnEmptyTableGivesNoneWithOneLogLine) {
    SecondGame(14);
    std::vector<std::pair<int64_t, int32_t>> buzz;
    Sound::VibrateManager::Create();
    Sound::VibrateManager::Instance->SetVibrateState(true);
    // The callback writes to the local buzz, so the device is reset before the test returns.
    Sound::VibrateManager::SetDevice([&](int64_t ms, int32_t amp) { buzz.emplace_back(ms, amp); });
    const auto& rows = Config::ConfCommon::Get(0)->Vibrate;
    for (int32_t combo : {0, 1, 2, 99}) {
        buzz.clear();
        AsciiBoard::Fill(W().Grid(), Rows({"R . . . . . . ."}));
        CellSet one;
        one.Add({0, 0}, W().Grid().GetCellAt(0, 0));
        auto cmd = std::make_shared<Logic::Play::EliminateColorCmd>();
        cmd->Init(one, combo, false);
        for (int32_t i = 0; i < 30 && !cmd->IsDone; ++i) {
            Engine::Step(TurnWorld::kFrame);
            cmd->OnUpdate();
        }
        // The row is combo - 1, held inside the table: combos 0 and 1 both use row 0, combo 2 uses
        // row 1 if there is one, and 99 uses the last. The table needs at least one row here,
        // since clamp requires its upper bound not to be below the lower.
        const size_t row = static_cast<size_t>(std::clamp(combo - 1, 0, static_cast<int32_t>(rows.size()) - 1));
        ASSERT_EQ(buzz.size(), 1u) << combo;
        EXPECT_EQ(buzz[0].first, rows[row]->Id) << combo;
        // Empties the list of blocks waiting to be split, so that nothing carries over to the next
        // combo.
        W().Play().ReloadSplitBlock();
    }
    Sound::VibrateManager::SetDevice(nullptr);
    Sound::VibrateManager::Release();
}

TEST_F(TurnRulesTest, SplitBlocksAndAWaitingBlankOutliveTheGridLettingThemGo) {
    SecondGame(15);
    // A red-and-blue pair whose red completes a group, and a blank of its own beside the group.
    AsciiBoard::Fill(W().Grid(), Rows({"R R R . X . . ."}));
    BlockPtr pair = PlayDataFactory::CreateBlock(
        std::vector<ElementPtr>{PlayDataFactory::CreateElement(ElementType::Color, 0, 0, 0, ItemColor::Red),
                                PlayDataFactory::CreateElement(ElementType::Color, 0, 1, 0, ItemColor::Blue)},
        GroupIdCounter::Next(), false, BirthType::Use, 2, GenType::Normal);
    W().Panel().AddBlockData(pair, WaitBlockType::Middle);
    W().Panel().AddBlockData(MakeBlock(ItemColor::Yellow, {{0, 0}}), WaitBlockType::Left);
    W().Panel().AddBlockData(MakeBlock(ItemColor::Yellow, {{0, 0}}), WaitBlockType::Right);
    // Weak pointers watch the blocks without keeping them alive. The test's own reference is
    // dropped next, so expiry shows that the panel, grid and split list have all let go.
    std::weak_ptr<BlockData> watchPair = pair;
    pair.reset();
    ASSERT_TRUE(W().Place(WaitBlockType::Middle, 3, 0));
    // Keeps new rows from rising, so the last line of the board is still the row in which the
    // group was removed.
    Data::Analyze::AnalyzeDataManager::Instance->Data().FillBlocks = -1;
    W().RunTurn();
    // The group went with its blank; the pair was split and its blue fell alone.
    EXPECT_EQ(W().Board().back(), ". . . B . . . .");
    EXPECT_TRUE(watchPair.expired()) << "let go once split and emptied";
    // The blank's emptied block waits for the next group, whatever the grid does meanwhile.
    ASSERT_EQ(W().Play().SplitBlocks().size(), 1u);
    // Taken before the next placement, so that the same block can be followed through it.
    std::weak_ptr<BlockData> watchBlank = W().Play().SplitBlocks()[0];
    ASSERT_TRUE(W().Place(WaitBlockType::Left, 7, 0));  // the grid adopts a block and lets its empty ones go
    Data::Analyze::AnalyzeDataManager::Instance->Data().FillBlocks = -1;
    W().RunTurn();
    EXPECT_FALSE(watchBlank.expired()) << "still held for its split";
    // The next group splits it (nothing left to split) and lets it go.
    Put(0, 5, MakeBlock(ItemColor::Green, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    CellSet group;
    for (int32_t x = 0; x < 4; ++x) group.Add({x, 5}, W().Grid().GetCellAt(x, 5));
    // Called directly, without a turn, so the greens in row 5 need not settle first. The waiting
    // blocks are split during this call, and the list is empty as soon as it returns.
    W().Play().EliminateCombo(group, false);
    EXPECT_TRUE(W().Play().SplitBlocks().empty());
    EXPECT_TRUE(watchBlank.expired());
    W().Play().Reload();
}

class TurnRulesNoVibrationTest : public TurnRulesTest {
protected:
    // Replaces the Vibrate table in row 0 of the common config, the row these tests read, for
    // every test of this class.
    void Configure(ConfigBuilder& config) override { config.Set("common", 0, "Vibrate", nlohmann::json::array()); }
};

TEST_F(TurnRulesNoVibrationTest, AnEmptyVibrationTableGivesNoVibrationAndOneLogLinePerGroup) {
    SecondGame(16);
    std::vector<int64_t> buzz;
    Sound::VibrateManager::Create();
    Sound::VibrateManager::Instance->SetVibrateState(true);
    Sound::VibrateManager::SetDevice([&](int64_t ms, int32_t) { buzz.push_back(ms); });
    AsciiBoard::Fill(W().Grid(), Rows({"R R R R . . . ."}));
    CellSet group;
    for (int32_t x = 0; x < 4; ++x) group.Add({x, 0}, W().Grid().GetCellAt(x, 0));
    // Capturing starts after the setup, so only lines written while the group is removed are
    // counted. Four elements go but one line is expected, which makes the message one per group
    // and not one per element.
    LogCapture log;
    const int32_t score0 = Score();
    auto cmd = std::make_shared<Logic::Play::EliminateColorCmd>();
    cmd->Init(group, 1, false);
    for (int32_t i = 0; i < 60 && !cmd->IsDone; ++i) {
        Engine::Step(TurnWorld::kFrame);
        cmd->OnUpdate();
    }
    EXPECT_TRUE(cmd->IsDone);
    EXPECT_TRUE(buzz.empty());
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const LogCapture::Line& l) { return l.text.find("vibration") != std::string::npos; }),
              1);
    EXPECT_GT(Score(), score0) << "still scores";
    Sound::VibrateManager::SetDevice(nullptr);
    Sound::VibrateManager::Release();
}

}  // namespace
