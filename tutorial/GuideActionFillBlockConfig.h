#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// The scripted opening board: its block group, which panel slots show afterwards, and the rectangle of cells
// shown while it rises in.
class GuideActionFillBlockConfig : public GuideActionConfig {
public:
    GuideActionFillBlockConfig() = default;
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
