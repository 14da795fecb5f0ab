/*
 * Makes a snag movable at birth only with the Round flag, then updates that after each successful
 * countdown step.
 */
#include "puzzle/model/SnagData.h"

namespace Data::Play {

SnagData::SnagData(int32_t x, int32_t y, Data::Play::SubType subType, int32_t birthRound)
    : ElementData(x, y, subType, birthRound) {
    Type = ElementType::Snag;
    IsMovable = HasFlag(subType, SubType::Round);
    IsMatch = false;
}

bool SnagData::NextRound() {
    if (!ElementData::NextRound()) return false;
    IsMovable = Round > 0;
    return true;
}

}  // namespace Data::Play
