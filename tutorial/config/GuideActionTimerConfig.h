#pragma once
#include <cstdint>
#include <utility>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// A wait of Timer seconds of frame time.
class GuideActionTimerConfig : public GuideActionConfig {
public:
    GuideActionTimerConfig() : GuideActionConfig("GuideTimerAction") {}
    explicit GuideActionTimerConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    float Timer = 0.0f;
};

}  // namespace Logic::Guide
