#pragma once
#include <string>
#include <utility>
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// A text bubble: its text key and its position in hundredths of a world unit.
class GuideActionTipPfxConfig : public GuideActionConfig {
public:
    GuideActionTipPfxConfig() = default;
    explicit GuideActionTipPfxConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    std::string Msg;
    float X = 0.0f;
    float Y = 0.0f;
};

}  // namespace Logic::Guide
