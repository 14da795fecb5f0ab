#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// A named screen element to show, whether its animation plays, and how long until the action finishes.
class GuideActionTransformConfig : public GuideActionConfig {
public:
    GuideActionTransformConfig() = default;
    explicit GuideActionTransformConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    std::string UIName;
    bool AndAnimation = false;
    int32_t DelayCloseMs = 0;
};

}  // namespace Logic::Guide
