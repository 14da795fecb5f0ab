#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "puzzle/model/Neighbours.h"

namespace {
using namespace Data::Play;

TEST(Neighbours, EachSearchKeepsItsOrder) {
    using Around = std::array<CellPos, 4>;
    // Group building looks down and left first (the first two), then up and right.
    EXPECT_EQ(NeighboursOf(3, 5, NeighbourOrder::DownLeftUpRight), (Around{{{3, 4}, {2, 5}, {3, 6}, {4, 5}}}));
    // The blanks connected to a match: right, up, left, down.
    EXPECT_EQ(NeighboursOf(3, 5, NeighbourOrder::RightUpLeftDown), (Around{{{4, 5}, {3, 6}, {2, 5}, {3, 4}}}));
    EXPECT_EQ(NeighboursOf(0, 0, NeighbourOrder::UpRightDownLeft), (Around{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}));
}

TEST(Neighbours, OutlineIdsAddUpEightRightFourDownTwoLeftOne) {
    const std::set<std::pair<int32_t, int32_t>> block = {{1, 1}, {1, 2}, {2, 1}, {0, 1}, {1, 0}};
    const auto in = [&](int32_t x, int32_t y) { return block.count({x, y}) != 0; };
    EXPECT_EQ(OutlineId(1, 1, in), 15);
    EXPECT_EQ(OutlineId(1, 2, in), 2);
    EXPECT_EQ(OutlineId(2, 1, in), 1);
    EXPECT_EQ(OutlineId(0, 1, in), 4);
    EXPECT_EQ(OutlineId(1, 0, in), 8);
    EXPECT_EQ(OutlineId(5, 5, in), 0);
}

}  // namespace
