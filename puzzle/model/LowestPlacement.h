#pragma once
#include <cstdint>

#include "puzzle/model/BlockData.h"
#include "puzzle/model/PlayDataManager.h"

namespace Data::Play {

// A waiting block and the fill cell to place it at.
struct Placement {
    BlockData* Block = nullptr;  // null when nothing fits
    int32_t X = 0;
    int32_t Y = 0;
};

// The simplest sound move, for developer tools and tests: of the Middle, Left and Right blocks and every fill
// cell that fits, the one whose block lands lowest; the first found on a tie (slots in that order, columns from
// the left, rows from the bottom).
Placement FindLowestPlacement(const PlayDataManager& model);

}  // namespace Data::Play
