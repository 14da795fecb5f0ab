/*
 * Sets up the element through the base constructor, then marks it movable and not matched.
 */
#include "puzzle/model/BlankData.h"

namespace Data::Play {

BlankData::BlankData(int32_t x, int32_t y, Data::Play::SubType subType, int32_t birthRound)
    : ElementData(x, y, subType, birthRound) {
    Type = ElementType::Blank;
    IsMovable = true;
    IsMatch = false;
}

}  // namespace Data::Play
