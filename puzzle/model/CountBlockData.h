#pragma once
#include "puzzle/model/ElementData.h"

namespace Data::Play {

// An element that carries a count.
class CountBlockData : public ElementData {
public:
    CountBlockData(int32_t x, int32_t y, int32_t count, Data::Play::SubType subType, int32_t birthRound);
};

}  // namespace Data::Play
