#pragma once
#include "puzzle/model/ElementData.h"

namespace Data::Play {

// A colourless element that stays put unless it counts down; it moves only while the countdown runs.
class SnagData : public ElementData {
public:
    SnagData(int32_t x, int32_t y, Data::Play::SubType subType, int32_t birthRound);

    // Each step keeps the snag movable only while the countdown is above 0.
    bool NextRound() override;
};

}  // namespace Data::Play
