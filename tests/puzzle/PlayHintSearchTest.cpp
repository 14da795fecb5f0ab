/*
 * Checks where the hint search places a block and what it reports about that place. Load turns
 * text rows into a board and builds a hint on it, after which tests either run the whole search
 * and read its hint data and round result, or make a single trial placement and read the cells it
 * would fill. The number of trials is observed from outside, through a message listener that
 * raises a counter shared by the file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/message/Messager.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/GroupIdCounter.h"
#include "puzzle/model/PlayDataFactory.h"
#include "puzzle/model/PlayHint.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/PlayModelTest.h"

namespace {
using namespace Data::Play;

int32_t g_trials = 0;
void OnTotal(int32_t) { ++g_trials; }

class PlayHintSearchTest : public PlayModelTest {
protected:
    void Load(const std::vector<std::string>& rows) {
        // The hint is built on this grid, so both are replaced together when a test loads a second
        // board. The groups are computed last, from the new cells.
        grid = AsciiBoard::Build(rows);
        hint = std::make_unique<PlayHint>(*grid);
        hint->UpdateGroup();
    }
    // A block of colour elements at the given offsets.
    static BlockPtr Block(ItemColor colour, const std::vector<CellPos>& cells, bool isAlone = false) {
        return BlockFromOffsets(cells, colour, {.ShapeId = 2, .IsAlone = isAlone});
    }
    int32_t CountTrials(BlockData& block, bool canRotate = false, bool rotateUnlock = false) {
        g_trials = 0;
        // The listener is registered just for this search and removed straight after, so other
        // searches do not add to the count. Resetting the counter first makes the result the
        // trials of one call.
        Message::Messager::Add(Message::MessageCmd::OnHintTotalScoreChange, &OnTotal);
        hint->FindHint(&block, canRotate, rotateUnlock);
        Message::Messager::Remove(Message::MessageCmd::OnHintTotalScoreChange, &OnTotal);
        return g_trials;
    }
    // Declared before the hint so that it is destroyed after it.
    std::unique_ptr<GridData> grid;
    std::unique_ptr<PlayHint> hint;
};

TEST_F(PlayHintSearchTest, NoFitGivesNoHint) {
    Load({"R B", "B R"});
    BlockPtr block = Block(ItemColor::Red, {{0, 0}});
    hint->FindHint(block.get(), false, false);
    const PlayHintData& data = hint->HintData;
    // With no free cell for the block, the search leaves these values in place: column -1, row 20
    // and score -10000.
    EXPECT_EQ(data.X, -1);
    EXPECT_EQ(data.Y, 20);
    EXPECT_EQ(data.Score, -10000);
    EXPECT_FALSE(data.HasElim);
    EXPECT_TRUE(data.ElimPos.empty());
    EXPECT_TRUE(hint->GetRoundResult().MustRotate);
    EXPECT_FALSE(hint->GetRoundResult().CanElim);
    hint->FindHint(nullptr, false, false);  // nothing for no block
    EXPECT_EQ(hint->HintData.X, -1);
}

TEST_F(PlayHintSearchTest, LowestRowWinsOverLeftmost) {
    // Two drops complete four reds: (0,3) on top of the column and (1,1) beside it. The second is
    // further right but lower, and it wins. Columns 2 and 3 would reach only three reds.
    Load({". . . .",
          ". . . .",
          "R . . .",
          "R . . .",
          "R B R R"});
    BlockPtr block = Block(ItemColor::Red, {{0, 0}});
    hint->FindHint(block.get(), false, false);
    const PlayHintData& data = hint->HintData;
    EXPECT_EQ(data.X, 1);
    EXPECT_EQ(data.Y, 1);
    EXPECT_TRUE(data.HasElim);
    EXPECT_TRUE(data.HasLink);
    std::vector<std::string> cells;
    for (const CellPos& p : data.ElimPos) cells.push_back(PosText(p));
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_NE(std::find(cells.begin(), cells.end(), "(1,1)"), cells.end());
    EXPECT_FALSE(hint->GetRoundResult().MustRotate);
    EXPECT_TRUE(hint->GetRoundResult().CanElim);
    // The trial changed nothing on the board.
    EXPECT_EQ(AsciiBoard::ToRows(*grid)[3], "R . . .");
    EXPECT_FALSE(grid->GetCellAt(1, 1)->HasElement());
}

TEST_F(PlayHintSearchTest, EqualRowsTakeTheLeftmost) {
    // The cells (1,0) and (2,0) each touch a column of three reds, so both eliminate in the same
    // row and the smaller x decides.
    Load({"R . . R",
          "R . . R",
          "R . . R"});
    BlockPtr block = Block(ItemColor::Red, {{0, 0}});
    hint->FindHint(block.get(), false, false);
    EXPECT_EQ(hint->HintData.X, 1);
    EXPECT_EQ(hint->HintData.Y, 0);
}

TEST_F(PlayHintSearchTest, OnlyTheLowestCellOfEachGapIsTried) {
    Load({". . .",
          ". R .",
          ". . .",
          ". G ."});
    BlockPtr block = Block(ItemColor::Blue, {{0, 0}});
    // Column 0: row 0; column 1: rows 1 and 3 (above the red); column 2: row 0.
    EXPECT_EQ(CountTrials(*block), 4);
    // All four cells can hold the block, but no blue is on the board to join, so the hint keeps
    // its column of -1.
    EXPECT_EQ(hint->HintData.X, -1);
    EXPECT_FALSE(hint->GetRoundResult().CanLink);
}

TEST_F(PlayHintSearchTest, RowsAtOrAboveAFoundEliminationAreSkipped) {
    Load({". . .",
          ". B B",
          "R B B",
          "R B B",
          "R B B"});
    BlockPtr block = Block(ItemColor::Red, {{0, 0}});
    // Column 0 row 3 eliminates; row 4 of columns 1 and 2 lies above it and is not tried.
    EXPECT_EQ(CountTrials(*block), 1);
    EXPECT_EQ(hint->HintData.X, 0);
    EXPECT_EQ(hint->HintData.Y, 3);
}

TEST_F(PlayHintSearchTest, FourOrientationsEndWhereTheyStarted) {
    Load({". . .",
          ". . .",
          "B . ."});
    BlockPtr block = Block(ItemColor::Red, {{0, 0}, {1, 0}});
    // A block that cannot turn would pass the comparison below without the search having turned
    // anything.
    ASSERT_TRUE(block->IsRotate);
    std::vector<CellPos> before;
    for (const auto& e : block->Elements) before.push_back(e->Pos);
    const int32_t dir = block->RotateDir;
    hint->FindHint(block.get(), true, true);
    std::vector<CellPos> after;
    for (const auto& e : block->Elements) after.push_back(e->Pos);
    EXPECT_EQ(after, before);
    EXPECT_EQ(block->RotateDir, dir);
}

TEST_F(PlayHintSearchTest, TrialResultCountsGroupsAndLinks) {
    Load({". . . .",
          "G . . .",
          "G G . ."});
    BlockPtr block = Block(ItemColor::Green, {{0, 0}, {1, 0}});
    // Dropped at (1, 2) it slides to row 1 and joins the three greens: one group of five.
    const PreFillResult& result = hint->PreFillResult(1, 3, *block, true);
    EXPECT_TRUE(result.HasElim());
    EXPECT_TRUE(result.HasColorLink);
    EXPECT_EQ(PosTexts(hint->FillCells()), (std::vector<std::string>{"(1,1)", "(2,1)"}));
    // Removes the first trial's cells, so the second trial is judged without them.
    hint->ClearPre();
    // Unmoved, far from the greens: no elimination, no link.
    const PreFillResult& apart = hint->PreFillResult(2, 2, *block, false);
    EXPECT_FALSE(apart.HasElim());
    EXPECT_FALSE(apart.HasColorLink);
}

TEST_F(PlayHintSearchTest, AloneBlockColumnsFallOnTheirOwn) {
    Load({". . .",
          ". . .",
          ". . .",
          "B . ."});
    BlockPtr block = Block(ItemColor::Red, {{0, 0}, {1, 0}}, true);
    // Column 0 falls two cells and stops on the blue at y 1, while column 1 falls three cells to
    // the floor. A block that is not alone would stay level.
    hint->SaveFillBlock(0, 3, *block);
    EXPECT_EQ(PosTexts(hint->FillCells()), (std::vector<std::string>{"(0,1)", "(1,0)"}));
}

// Each empty block position below an element in its column takes one cell off that element's fall, so a gap
// in the block stays a gap on the board; the fall never goes below zero.
TEST_F(PlayHintSearchTest, AGapInAnAloneBlockColumnFallsOneCellLess) {
    struct Case {
        const char* name;
        std::vector<CellPos> cells;
        int32_t x, y;
        std::vector<std::string> trial;
    };
    // In "one gap" the cells start at y 3 and 5 above a blue at y 0. The lower one falls two to y
    // 1, and the upper one falls one less, to y 4. In "two gaps" the fall is one and the upper
    // cell would lose two, so it stays at y 5. In "a gap per column" the falls are three and four,
    // and each upper cell loses one from its own column's fall.
    const Case cases[] = {
        {"one gap", {{0, 0}, {0, 2}}, 0, 3, {"(0,1)", "(0,4)"}},
        {"two gaps", {{0, 0}, {0, 3}}, 0, 2, {"(0,1)", "(0,5)"}},
        {"a gap per column", {{0, 0}, {0, 2}, {1, 0}, {1, 2}}, 0, 4, {"(0,1)", "(0,4)", "(1,0)", "(1,3)"}},
        {"no fall left to take", {{0, 0}, {0, 2}, {0, 3}}, 0, 1, {"(0,1)", "(0,3)", "(0,4)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading inside the loop gives each case a new hint, so no filled cells carry over from
        // the previous case.
        Load({". . .",
              ". . .",
              ". . .",
              ". . .",
              ". . .",
              ". . .",
              "B . ."});
        BlockPtr block = Block(ItemColor::Red, c.cells, true);
        hint->SaveFillBlock(c.x, c.y, *block);
        EXPECT_EQ(PosTexts(hint->FillCells()), c.trial);
    }
}

}  // namespace
