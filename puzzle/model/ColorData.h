#pragma once
#include "puzzle/model/ElementData.h"

namespace Data::Play {

// A coloured element: the only kind that matches. A counting-down one matches once its countdown is over.
class ColorData : public ElementData {
public:
    ColorData(int32_t x, int32_t y, ItemColor color, Data::Play::SubType subType, int32_t birthRound);

    // Each step lets the element match once the countdown has reached 0.
    bool NextRound() override;
};

}  // namespace Data::Play
