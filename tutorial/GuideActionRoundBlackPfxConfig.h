#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// One round hole of a dark mask: a named screen position and the hole's scale.
struct RoundBlackInfo {
    std::string UIName;
    float Scale = 0.0f;
};

// A dark mask over the screen with round holes.
class GuideActionRoundBlackPfxConfig : public GuideActionConfig {
public:
    GuideActionRoundBlackPfxConfig() = default;
    explicit GuideActionRoundBlackPfxConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    std::vector<RoundBlackInfo> RoundBlackInfos;
    bool IsFadeIn = false;
    bool IsFadeOut = false;
};

}  // namespace Logic::Guide
