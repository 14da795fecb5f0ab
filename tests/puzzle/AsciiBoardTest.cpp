#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/PlayModelTest.h"

namespace {
using namespace Data::Play;

class AsciiBoardTest : public PlayModelTest {};

TEST_F(AsciiBoardTest, RoundTripAndOrientation) {
    const std::vector<std::string> rows = {
        "R2 . B",
        "X S3 C",
        "G Y N",
    };
    auto grid = AsciiBoard::Build(rows);
    ASSERT_EQ(grid->XSpan, 3);
    ASSERT_EQ(grid->YSpan, 3);
    EXPECT_EQ(AsciiBoard::ToRows(*grid), rows);
    // Bottom row last: (0, 0) is G, (0, 2) is the counting-down red.
    const ElementData* g = grid->GetCellAt(0, 0)->Element;
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Color, ItemColor::Green);
    const ElementData* r = grid->GetCellAt(0, 2)->Element;
    EXPECT_EQ(r->Round, 2);
    EXPECT_FALSE(r->IsMatch);
    EXPECT_TRUE(grid->GetCellAt(1, 1)->Element->IsMovable);  // S3 counts down, so it moves
    EXPECT_FALSE(grid->GetCellAt(1, 2)->HasElement());
    // Every element sits in a one-element block of its own, kept by the grid.
    EXPECT_EQ(grid->PlacedBlocks().size(), 8u);
    EXPECT_NE(g->Block, nullptr);
    EXPECT_NE(g->Block->GroupId, r->Block->GroupId);
}

TEST_F(AsciiBoardTest, RejectsBadBoards) {
    EXPECT_THROW(AsciiBoard::Build({"R R", "R"}), std::invalid_argument);
    EXPECT_THROW(AsciiBoard::Build({"R Q"}), std::invalid_argument);
    EXPECT_THROW(AsciiBoard::Build({"R4"}), std::invalid_argument);
}

}  // namespace
