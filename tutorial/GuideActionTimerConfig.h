/*
 * Carries the length of a timed wait, which the tutorial scripts use to hold a step open.
 */
#pragma once
#include <string>
#include <utility>
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// A wait of Timer seconds.
class GuideActionTimerConfig : public GuideActionConfig {
public:
    GuideActionTimerConfig() = default;
    explicit GuideActionTimerConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    // In seconds, not milliseconds; 0 until set.
    float Timer = 0.0f;
};

}  // namespace Logic::Guide
