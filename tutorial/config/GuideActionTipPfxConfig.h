#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Text bubble: the text key and the bubble's position in hundredths of a world unit.
class GuideActionTipPfxConfig : public GuideActionConfig {
public:
    GuideActionTipPfxConfig() : GuideActionConfig("GuideTipAction") {}
    explicit GuideActionTipPfxConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    std::string Msg;
    float X = 0.0f;
    float Y = 0.0f;
};

}  // namespace Logic::Guide
