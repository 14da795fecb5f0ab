#pragma once
#include <cstdint>
#include <utility>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Rotation lesson: how many rotations to wait for.
class GuideActionCountConfig : public GuideActionConfig {
public:
    GuideActionCountConfig() : GuideActionConfig("GuideCheckRotateAction") {}
    explicit GuideActionCountConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t Count = 0;
};

}  // namespace Logic::Guide
