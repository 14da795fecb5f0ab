#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "puzzle/model/CellPos.h"

namespace Data::Play {

// The four orthogonal neighbours of a cell, with the bit each adds to an outline id (up 8, right 4, down 2,
// left 1), in the order of the outline bits.
struct NeighbourOffset {
    int32_t Dx;
    int32_t Dy;
    int32_t OutlineBit;
};
inline constexpr std::array<NeighbourOffset, 4> NeighbourOffsets = {{{0, 1, 8}, {1, 0, 4}, {0, -1, 2}, {-1, 0, 1}}};

// The orders in which the searches visit the neighbours. Each is part of its search's contract: groups,
// matches and replays depend on it, so a search keeps its own.
enum class NeighbourOrder {
    DownLeftUpRight,  // group building and the free cells around a group (the first two: down and left only)
    RightUpLeftDown,  // the blanks and snags connected to a match
    UpRightDownLeft,  // outline ids
};

// The neighbours of (x, y) in the given order.
constexpr std::array<CellPos, 4> NeighboursOf(int32_t x, int32_t y, NeighbourOrder order) {
    constexpr std::array<std::array<size_t, 4>, 3> orders = {{{2, 3, 0, 1}, {1, 0, 3, 2}, {0, 1, 2, 3}}};
    std::array<CellPos, 4> around{};
    for (size_t i = 0; i < 4; ++i) {
        const NeighbourOffset& o = NeighbourOffsets[orders[static_cast<size_t>(order)][i]];
        around[i] = CellPos{x + o.Dx, y + o.Dy};
    }
    return around;
}

// The outline id of (x, y): the bits of the neighbours for which same(nx, ny) is true.
template <class Same>
int32_t OutlineId(int32_t x, int32_t y, Same&& same) {
    int32_t id = 0;
    for (const NeighbourOffset& o : NeighbourOffsets)
        if (same(x + o.Dx, y + o.Dy)) id += o.OutlineBit;
    return id;
}

}  // namespace Data::Play
