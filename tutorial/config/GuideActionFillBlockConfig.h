#pragma once
#include <cstdint>
#include <utility>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Board building: the scripted block group of the opening board, which panel slots show afterwards, and the
// rectangle of board cells visible while the board rises in.
class GuideActionFillBlockConfig : public GuideActionConfig {
public:
    GuideActionFillBlockConfig() : GuideActionConfig("GuideFillBlockAction") {}
    explicit GuideActionFillBlockConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t GuideBlockGroupsId = 0;
    bool UseBlockShow = true;
    bool PreBlockShow = true;
    bool NextBlockShow = true;
    int32_t ShowMaskHeight = 100;
    int32_t ShowMaskWeight = 100;
    int32_t ShowMaskX = 0;
    int32_t ShowMaskY = 0;
};

}  // namespace Logic::Guide
