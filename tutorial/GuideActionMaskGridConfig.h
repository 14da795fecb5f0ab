/*
 * Carries a rectangle of board cells for the grid mask actions.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// A board rectangle (Weight is its width).
class GuideActionMaskGridConfig : public GuideActionConfig {
public:
    GuideActionMaskGridConfig() = default;
    explicit GuideActionMaskGridConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    // All four fields start at -1, which keeps an unset rectangle distinct from one at cell 0.
    int32_t Height = -1;
    int32_t Weight = -1;
    int32_t X = -1;
    int32_t Y = -1;
};

}  // namespace Logic::Guide
