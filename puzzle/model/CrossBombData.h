#pragma once
#include "puzzle/model/ElementData.h"

namespace Data::Play {

// A cross bomb element.
class CrossBombData : public ElementData {
public:
    CrossBombData(int32_t x, int32_t y, Data::Play::SubType subType, int32_t birthRound);
};

}  // namespace Data::Play
