/*
 * Sets up an element that can be moved but does not match by colour, and stores its count.
 */
#include "puzzle/model/CountBlockData.h"

namespace Data::Play {

CountBlockData::CountBlockData(int32_t x, int32_t y, int32_t count, Data::Play::SubType subType, int32_t birthRound)
    : ElementData(x, y, subType, birthRound) {
    Type = ElementType::CountBlock;
    IsMovable = true;
    IsMatch = false;
    Count = count;
}

}  // namespace Data::Play
