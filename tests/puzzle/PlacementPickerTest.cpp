// The machine player's choice of drop: an eliminating drop first, then the board score, ties in the slot order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/PlacementPicker.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

using Data::Play::ItemColor;
using Data::Play::PlacementPicker;
using Slot = Data::Play::WaitBlockType;

class PlacementPickerTest : public TurnFixture {
protected:
    // An empty game on the board rows (bottom row given, empty rows above it) with the given waiting blocks.
    void Board(const std::string& bottom, const std::vector<std::pair<Slot, Data::Play::BlockPtr>>& blocks) {
        W().EmptyGame(5);
        // Rows run from the top down, with cells at even indices and spaces between them. A board
        // 8 columns wide gives 15 characters per row, the same width as the bottom strings passed
        // in.
        std::vector<std::string> rows(static_cast<size_t>(W().Grid().YSpan - 1),
                                      std::string(static_cast<size_t>(W().Grid().XSpan * 2 - 1), ' '));
        for (std::string& row : rows) {
            for (size_t i = 0; i < row.size(); i += 2) row[i] = '.';
        }
        rows.push_back(bottom);
        AsciiBoard::Fill(W().Grid(), rows);
        W().Model().UpdateCellGroup();
        for (const auto& [slot, block] : blocks) W().Panel().AddBlockData(block, slot);
    }
    static Data::Play::BlockPtr Single(ItemColor colour) { return BlockFromOffsets({{0, 0}}, colour); }
};

TEST_F(PlacementPickerTest, AnEliminatingDropComesBeforeTheSlotOrder) {
    // A red single at (3,0) completes four reds in a row, while the blue bar has no blue to join.
    // Middle comes first in the slot order, so the expected Right shows that elimination outranks
    // that order.
    Board("R R R . . . . .", {{Slot::Middle, BlockFromOffsets({{0, 0}, {1, 0}}, ItemColor::Blue)},
                              {Slot::Right, Single(ItemColor::Red)}});
    const auto drop = PlacementPicker::Best(W().Model());
    ASSERT_TRUE(drop.has_value());
    EXPECT_EQ(drop->Slot, Slot::Right);
    EXPECT_TRUE(drop->Elim);
    EXPECT_EQ(drop->X, 3);
    EXPECT_EQ(drop->Y, 0);
}

TEST_F(PlacementPickerTest, EqualDropsKeepTheOrderMiddleLeftRight) {
    // Left is listed, and so added, before Middle. Expecting Middle therefore shows that the tie
    // is settled by slot and not by the order in which the blocks entered the panel.
    Board("R R R . . . . .", {{Slot::Left, Single(ItemColor::Red)}, {Slot::Middle, Single(ItemColor::Red)},
                              {Slot::Right, Single(ItemColor::Red)}});
    const auto drop = PlacementPicker::Best(W().Model());
    ASSERT_TRUE(drop.has_value());
    EXPECT_EQ(drop->Slot, Slot::Middle);
    EXPECT_TRUE(drop->Elim);
}

TEST_F(PlacementPickerTest, WithoutAnEliminationTheSimplePlayerChooses) {
    // One more blue makes a pair, which is too few to eliminate, so the board score decides. The
    // green in Middle would win on slot order alone, yet Left is expected.
    Board("R B . . . . . .", {{Slot::Middle, Single(ItemColor::Green)}, {Slot::Left, Single(ItemColor::Blue)}});
    const auto best = PlacementPicker::Best(W().Model());
    const auto simple = PlacementPicker::Simple(W().Model());
    ASSERT_TRUE(best.has_value());
    ASSERT_TRUE(simple.has_value());
    EXPECT_FALSE(best->Elim);
    EXPECT_EQ(best->Slot, simple->Slot);
    EXPECT_EQ(best->X, simple->X);
    EXPECT_EQ(best->Y, simple->Y);
    // The simple player lays the blue single next to the blue on the board.
    EXPECT_EQ(simple->Slot, Slot::Left);
}

TEST_F(PlacementPickerTest, AnEmptyPanelGivesNoDrop) {
    // The board has free cells, so the missing drop comes from the empty panel and not from a lack
    // of room.
    Board("R B . . . . . .", {});
    EXPECT_FALSE(PlacementPicker::Best(W().Model()).has_value());
    EXPECT_FALSE(PlacementPicker::Simple(W().Model()).has_value());
}

}  // namespace
