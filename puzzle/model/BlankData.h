#pragma once
#include "puzzle/model/ElementData.h"

namespace Data::Play {

// A colourless element that goes with a neighbouring eliminated group.
class BlankData : public ElementData {
public:
    BlankData(int32_t x, int32_t y, Data::Play::SubType subType, int32_t birthRound);
};

}  // namespace Data::Play
