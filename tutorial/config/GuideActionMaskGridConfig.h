#pragma once
#include <cstdint>
#include <utility>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// A board rectangle (Weight is its width) for hiding the board inside or outside it.
class GuideActionMaskGridConfig : public GuideActionConfig {
public:
    GuideActionMaskGridConfig() : GuideActionConfig("MaskGridAction") {}
    explicit GuideActionMaskGridConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t Height = -1;
    int32_t Weight = -1;
    int32_t X = -1;
    int32_t Y = -1;
};

}  // namespace Logic::Guide
