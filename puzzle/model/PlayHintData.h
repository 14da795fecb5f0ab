#pragma once
#include <cstdint>
#include <vector>

#include "puzzle/model/CellPos.h"

namespace Data::Play {

// The result of a placement hint search: where to drop the block and what it would eliminate.
struct PlayHintData {
    // The cell the block is tried at (-1 when nothing eliminates) and the row limit the search ended with.
    int32_t X = -1;
    int32_t Y = 20;
    // The block's RotateDir plus the quarter turns tried.
    int32_t Rotate = 0;
    // The board score after the trial, and its gain over the board's own score.
    int32_t Score = 0;
    int32_t Add = 0;
    int32_t RotateAdd = 0;
    bool HasElim = false;
    bool HasLink = false;
    // The cells of the groups the placement would eliminate.
    std::vector<CellPos> ElimPos;
};

}  // namespace Data::Play
