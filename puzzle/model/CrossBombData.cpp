/*
 * Sets up a bomb element that can be moved but does not take part in matching.
 */
#include "puzzle/model/CrossBombData.h"

namespace Data::Play {

CrossBombData::CrossBombData(int32_t x, int32_t y, Data::Play::SubType subType, int32_t birthRound)
    : ElementData(x, y, subType, birthRound) {
    Type = ElementType::CrossBomb;
    IsMovable = true;
    IsMatch = false;
}

}  // namespace Data::Play
