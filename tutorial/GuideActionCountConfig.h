#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// How many rotations a rotation lesson waits for.
class GuideActionCountConfig : public GuideActionConfig {
public:
    GuideActionCountConfig() = default;
    explicit GuideActionCountConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t Count = 0;
};

}  // namespace Logic::Guide
