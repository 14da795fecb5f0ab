/*
 * Checks how neighbouring cells are gathered into groups, how those groups are scored as hints,
 * and which of them count as matches. Boards are written as rows of text with the bottom row last,
 * so "(0,0)" is the lower left cell and y grows upwards. Load builds the grid, puts a PlayHint and
 * a PlayMatch on it and runs UpdateGroup, after which the tests read the grid's group table or ask
 * the match object for its sets. Cell lists are compared in order, so these tests fix the scan and
 * merge order as well as the contents.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/message/Messager.h"
#include "puzzle/model/CellGroupData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayHint.h"
#include "puzzle/model/PlayMatch.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayModelTest.h"

namespace {
using namespace Data::Play;

class PlayMatchTest : public PlayModelTest {
protected:
    // UpdateGroup has to run before Groups or GroupAt is used, because both read the group table
    // and the cells' CellGroupId. Listeners, score tables and log captures that should affect or
    // see the first scoring must therefore be in place before Load is called.
    void Load(const std::vector<std::string>& rows) {
        grid = AsciiBoard::Build(rows);
        hint = std::make_unique<PlayHint>(*grid);
        match = std::make_unique<PlayMatch>(*grid);
        hint->UpdateGroup();
    }
    std::vector<std::vector<std::string>> Groups() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& [id, group] : grid->CellGroup) out.push_back(PosTexts(group->GetCells()));
        return out;
    }
    std::vector<std::vector<std::string>> Matches() {
        std::vector<std::vector<std::string>> out;
        for (const auto& set : match->GetMatchComboNew()) out.push_back(PosTexts(*set));
        return out;
    }
    // Goes from the cell to its CellGroupId to the group table, so it also shows that the id kept
    // in the cell and the table agree. The position must be on the board, as the cell pointer is
    // used unchecked.
    const CellGroupData& GroupAt(int32_t x, int32_t y) const {
        return *grid->GetCellGroup(grid->GetCellAt(x, y)->CellGroupId);
    }

    // Members are destroyed in reverse order, so the hint and the match built on this grid go
    // before it does. Keep the grid declared first.
    std::unique_ptr<GridData> grid;
    std::unique_ptr<PlayHint> hint;
    std::unique_ptr<PlayMatch> match;
};

using Texts = std::vector<std::string>;

TEST_F(PlayMatchTest, EmptyBoardIsOneNullGroup) {
    Load({". . .", ". . ."});
    ASSERT_EQ(grid->CellGroup.Count(), 1u);
    EXPECT_EQ(Groups()[0], (Texts{"(0,0)", "(0,1)", "(1,0)", "(1,1)", "(2,0)", "(2,1)"}));
    EXPECT_TRUE(GroupAt(0, 0).IsNullCellGroup());
    EXPECT_EQ(hint->LastTotalScore(), 0);
    EXPECT_TRUE(Matches().empty());
}

// The reds are (0,0), (0,1), (0,2) and (1,0), four cells joined by their sides. The blues at (2,1)
// and (3,2) share a corner only, so they stay two groups of one.
TEST_F(PlayMatchTest, LShapeMatchesDiagonalDoesNot) {
    Load({
        "R . . B",
        "R . B .",
        "R R . .",
    });
    EXPECT_EQ(Matches(), (std::vector<Texts>{{"(0,0)", "(0,1)", "(0,2)", "(1,0)"}}));
    EXPECT_EQ(GroupAt(0, 0).Count(), 4);
    EXPECT_EQ(GroupAt(2, 1).Count(), 1);
    EXPECT_NE(GroupAt(2, 1).Id, GroupAt(3, 2).Id) << "diagonal cells never connect";
}

TEST_F(PlayMatchTest, TieRuleAndCellOrderAfterMerges) {
    Load({
        "R R .",
        "R R .",
        ". R .",
    });
    // Column 0 builds {(0,1),(0,2)}; column 1 builds {(1,0),(1,1)}; (1,1) then links two groups of two and
    // the neighbour's (column 0's) group absorbs the other, keeping its id.
    const CellGroupData& red = GroupAt(1, 0);
    EXPECT_EQ(PosTexts(red.GetCells()), (Texts{"(0,1)", "(0,2)", "(1,0)", "(1,1)", "(1,2)"}));
    EXPECT_EQ(red.Id, 1);
    std::vector<int32_t> ids;
    for (const auto& [id, group] : grid->CellGroup) ids.push_back(id);
    // The empty cell (0,0) opens id 0, the reds of column 0 take 1, and (1,0) opens 2 because its
    // left neighbour is empty. Once 2 is merged into 1, the empty column on the right gets the
    // next number, 3.
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 3})) << "the absorbed id 2 does not come back";
    for (const auto& [pos, cell] : red.GetCells()) EXPECT_EQ(cell->CellGroupId, red.Id);
    EXPECT_EQ(Matches(), (std::vector<Texts>{{"(0,1)", "(0,2)", "(1,0)", "(1,1)", "(1,2)"}}));
    // A rebuild starts the ids again and gives the same result.
    hint->UpdateGroup();
    EXPECT_EQ(GroupAt(1, 0).Id, 1);
    EXPECT_EQ(PosTexts(GroupAt(1, 0).GetCells()), (Texts{"(0,1)", "(0,2)", "(1,0)", "(1,1)", "(1,2)"}));
}

TEST_F(PlayMatchTest, LargerGroupAbsorbsSmaller) {
    Load({
        "R R",
        ". R",
        "R R",
    });
    // Column 1: (1,0) joins (0,0)'s group [2 cells]; (1,1) joins it [3]; (1,2) links it with {(0,2)} [1].
    EXPECT_EQ(PosTexts(GroupAt(0, 2).GetCells()), (Texts{"(0,0)", "(1,0)", "(1,1)", "(1,2)", "(0,2)"}));
}

TEST_F(PlayMatchTest, GroupScores) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        // Some cell of the group to be scored; which one does not matter as long as it belongs to
        // that group.
        int32_t x, y;
        int32_t score;
        int32_t nullCount;
    };
    // With four or more cells, or with a free neighbour, the expected row is the cell count plus
    // one: two cells give 30, three give 40, five give 60. Three cells with no free neighbour get
    // just 10, and twelve cells fall back to 90. The null count is the number of empty cells
    // touching the group: the pair at (0,1) and (1,1) touches (0,2), (1,2) and (2,1), hence 3.
    const Case cases[] = {
        {"three, no free neighbour", {"B B B", "R R R", "B B B"}, 0, 1, 10, 0},
        {"three, one free neighbour", {"B B .", "R R R", "B B B"}, 0, 1, 40, 1},
        {"two, free neighbours", {". . .", "R R .", "B B B"}, 0, 1, 30, 3},
        {"one, free neighbour", {". . .", ". R .", "B B B"}, 1, 1, 20, 3},
        {"five: row 6", {"R R R", "R R B", "B B B"}, 0, 2, 60, 0},
        {"twelve: row 9 when the table has no row 13", {"R R R R", "R R R R", "R R R R"}, 0, 0, 90, 0},
        {"blank and snag: a null group", {"X S", "B B"}, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.rows);
        const CellGroupData& g = GroupAt(c.x, c.y);
        EXPECT_EQ(hint->CalcScore(g), c.score);
        EXPECT_EQ(g.NullCount(), c.nullCount);
    }
    // The board score is the sum over every group.
    Load({". . .", "R R .", "B B B"});
    // The red pair has free neighbours and gives 30, the blue row of three touches the empty cell
    // (2,1) and gives 40, and the group of empty cells adds 0.
    EXPECT_EQ(hint->LastTotalScore(), 30 + 40 + 0);
    EXPECT_EQ(hint->SumScore(), 70);
}

std::vector<std::string> g_cellScores;
std::vector<int32_t> g_totals;
// The trailing "e" marks a cell reported as holding an element, so one string comparison covers
// position, score and flag.
void OnCellScore(CellPos pos, int32_t score, bool hasElement) {
    g_cellScores.push_back(PosText(pos) + "=" + std::to_string(score) + (hasElement ? "e" : ""));
}
void OnTotal(int32_t total) { g_totals.push_back(total); }

TEST_F(PlayMatchTest, ScoresGoOutOnTheBus) {
    // Fixes the parameter types of the message at compile time; changing them breaks the build
    // here instead of a listener at run time.
    static_assert(Message::MessageAccepts<Message::MessageCmd::OnHintCellScoreChange, CellPos, int32_t, bool>);
    g_cellScores.clear();
    g_totals.clear();
    Message::Messager::Add(Message::MessageCmd::OnHintCellScoreChange, &OnCellScore);
    Message::Messager::Add(Message::MessageCmd::OnHintTotalScoreChange, &OnTotal);
    // The scores are sent from UpdateGroup inside Load, so both listeners are added before it.
    // They are removed right after it, which keeps later boards from adding to the two lists.
    Load({". .", "R R"});
    Message::Messager::Remove(Message::MessageCmd::OnHintCellScoreChange, &OnCellScore);
    Message::Messager::Remove(Message::MessageCmd::OnHintTotalScoreChange, &OnTotal);
    // Group by group in table order, each group's cells in its order.
    EXPECT_EQ(g_cellScores, (Texts{"(0,0)=30e", "(1,0)=30e", "(0,1)=0", "(1,1)=0"}));
    EXPECT_EQ(g_totals, (std::vector<int32_t>{30}));
}

TEST_F(PlayMatchTest, MissingRequiredHintRowScoresNothing) {
    // Row 1 is left out on purpose: three reds without a free neighbour are scored from it. The
    // table must be set before Load, which already scores the board.
    PlayConfig::SetHintScores({{2, 20}, {3, 30}, {4, 40}, {9, 90}});
    LogCapture log;
    Load({"B B B", "R R R", "B B B"});
    EXPECT_EQ(hint->CalcScore(GroupAt(0, 1)), 0);
    EXPECT_TRUE(log.Contains("[PlayHint] Hint row is missing: 1"));
}

TEST_F(PlayMatchTest, CountdownMembers) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<Texts> matches;
    };
    // A digit after the colour is a running countdown. Such a cell can be part of a match but
    // cannot start one, so in the second case the list begins at (0,1) and reaches (0,0) from
    // there. A group whose members all count down has no start and gives no match.
    const Case cases[] = {
        {"one member still counts down",
         {". . .", "B B2 .", "B B B"},
         {{"(0,0)", "(0,1)", "(1,0)", "(1,1)", "(2,0)"}}},
        {"the counting member can't start, the next one does",
         {". . .", "B . .", "B2 B B"},
         {{"(0,1)", "(0,0)", "(1,0)", "(2,0)"}}},
        {"all members count down", {". . .", "B1 B2 .", "B3 B1 B2"}, {}},
        {"blanks and snags never match", {"X X .", "X X .", "S S S"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.rows);
        EXPECT_EQ(Matches(), c.matches);
    }
}

TEST_F(PlayMatchTest, MatchOrderFollowsTheScan) {
    Load({
        "R . .",
        "R . .",
        "R . .",
        "R . .",
        ". G G",
        ". G G",
    });
    // Start cells (0,2) and (1,0): the leftmost column's group comes first.
    EXPECT_EQ(Matches(), (std::vector<Texts>{{"(0,2)", "(0,3)", "(0,4)", "(0,5)"}, {"(1,0)", "(1,1)", "(2,0)", "(2,1)"}}));
}

TEST_F(PlayMatchTest, BlankAndSnagSearch) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        // Cells in the order the search takes them; an empty list means the match clears nothing
        // beside itself.
        Texts found;
    };
    // In the depth-first case the search leaves the red (0,1) upwards to (0,2), goes on to (0,3)
    // and right to (1,3), and only then takes (0,0) below the start. (3,0) comes last, from the
    // red at the other end. The G and Y cells in the last two boards alternate so that they form
    // no match of their own.
    const Case cases[] = {
        {"blank then the snag behind it", {". . S .", ". . X .", "R R R R"}, {"(2,1)", "(2,2)"}},
        {"a counting blank stops the search", {". . S .", ". . X1 .", "R R R R"}, {}},
        {"count block and cross bomb are not taken", {". . . .", "N C . .", "R R R R"}, {}},
        {"depth first: right, up, left, down", {"X X . .", "X . . .", "R R R R", "X . . X"},
         {"(0,2)", "(0,3)", "(1,3)", "(0,0)", "(3,0)"}},
        {"a snag without countdown goes, a counting one stops", {". . . .", "S S1 . .", "R R R R"}, {"(0,1)"}},
        // From a blank reached from the left: right, then up, then down.
        {"right before up before down", {". . . . X .", "R R R R X X", "G Y G Y X ."},
         {"(4,1)", "(5,1)", "(4,2)", "(4,0)"}},
        // From a blank reached from the right: up, then left, then down.
        {"up before left before down", {". X . . . .", "X X R R R R", ". X G Y G Y"},
         {"(1,1)", "(1,2)", "(0,1)", "(1,0)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.rows);
        auto matches = match->GetMatchComboNew();
        // Exactly one match is required because the search starts from matches[0]; a second one
        // would leave part of the board untested.
        ASSERT_EQ(matches.size(), 1u);
        EXPECT_EQ(PosTexts(match->GetBlankCombo(*matches[0])), c.found);
    }
}

// A whole board against the groups and matches checked in beside this test (data/MatchBoard.txt): merges
// in both directions, ids absorbed on the way, colourless neighbours grouped apart, a group with a
// counting-down member (B2) and one whose start cell is not its group's first cell.
TEST_F(PlayMatchTest, BoardMatchesCheckedInExpectation) {
    Load({
        ". . . . . . .",
        ". . . . . . .",
        ". . . . . . .",
        ". . Y . . . .",
        ". Y Y Y . . .",
        "G G B B2 . R .",
        "G X B R R R .",
        "G S B B B R Y",
        "R R X Y B R Y",
        "R B B Y Y G Y",
        "R R B Y G G Y",
    });
    // One line per group with id, kind and cells, then one line per match. The text is compared as
    // a whole, so order, spaces and the final line break in the data file count too.
    std::ostringstream out;
    out << "groups\n";
    for (const auto& [id, group] : grid->CellGroup) {
        out << id << (group->IsNullCellGroup() ? " null" : " colour") << ":";
        for (const auto& [pos, cell] : group->GetCells()) out << " " << PosText(pos);
        out << "\n";
    }
    out << "matches\n";
    for (const auto& set : match->GetMatchComboNew()) {
        for (const auto& [pos, cell] : *set) out << " " << PosText(pos);
        out << "\n";
    }
    // Built from the source directory so that the test does not depend on the folder it is started
    // in.
    const std::string path = std::string(BLOCKPUZZLE_SOURCE_DIR) + "/tests/puzzle/data/MatchBoard.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(out.str(), expected.str());
}

TEST_F(PlayMatchTest, TrialCellsStandOnEmptyBoardCells) {
    Load({". .", "R ."});
    CellData trial(1, 0);
    hint->PreCells().Add(CellPos{1, 0}, &trial);
    EXPECT_EQ(hint->GetCellAt(1, 0, true), &trial);
    EXPECT_EQ(hint->GetCellAt(1, 0, false), grid->GetCellAt(1, 0));
    // The same trial cell is entered under (0,0), although it was made for (1,0), to show that the
    // board's own red cell is still the one returned there.
    hint->PreCells().Add(CellPos{0, 0}, &trial);
    EXPECT_EQ(hint->GetCellAt(0, 0, true), grid->GetCellAt(0, 0)) << "an occupied board cell wins";
    EXPECT_EQ(hint->GetCellAt(2, 0, true), nullptr);
    // The hint holds pointers to the local trial cell and outlives it, so they are taken out
    // before the test ends.
    hint->PreCells().Clear();
}

}  // namespace
