#pragma once
#include <cstdint>
#include <functional>

#include "framework/message/MessageArgs.h"

namespace Data::Play {

// A board position: X the column from the left, Y the row from the bottom.
struct CellPos {
    int32_t X = 0;
    int32_t Y = 0;

    bool operator==(const CellPos&) const = default;

    // A key that is unique for every pair of 32-bit coordinates.
    uint64_t Key() const { return (static_cast<uint64_t>(static_cast<uint32_t>(X)) << 32) | static_cast<uint32_t>(Y); }
};

struct CellPosHash {
    size_t operator()(const CellPos& p) const { return std::hash<uint64_t>{}(p.Key()); }
};

}  // namespace Data::Play

namespace Message {
// The board hints hear each cell's score as (cell, score, whether the cell holds an element).
MESSAGE_ARGS(OnHintCellScoreChange, Data::Play::CellPos, int32_t, bool)
// A tap on the board's grid, and the prop preview's selected cell (whether one is selected, the cell).
MESSAGE_ARGS(OnClickGridView, Data::Play::CellPos)
MESSAGE_ARGS(OnSelectPropsCellChange, bool, Data::Play::CellPos)
}  // namespace Message
