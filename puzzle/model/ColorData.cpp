/*
 * Sets up a coloured element that can move and can match at once, unless its sub type has the
 * Round flag; NextRound then keeps matching closed until the countdown reaches 0.
 */
#include "puzzle/model/ColorData.h"

namespace Data::Play {

ColorData::ColorData(int32_t x, int32_t y, ItemColor color, Data::Play::SubType subType, int32_t birthRound)
    : ElementData(x, y, subType, birthRound) {
    Type = ElementType::Color;
    Color = color;
    IsMovable = true;
    IsMatch = !HasFlag(subType, SubType::Round);
}

bool ColorData::NextRound() {
    if (!ElementData::NextRound()) return false;
    IsMatch = Round == 0;
    return true;
}

}  // namespace Data::Play
