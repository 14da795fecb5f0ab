#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tutorial/GuideActionConfig.h"
#include "tutorial/config/RoundBlackInfo.h"

namespace Logic::Guide {

// Dark mask with round windows over named screen positions (none: a plain dark screen).
class GuideActionRoundBlackPfxConfig : public GuideActionConfig {
public:
    GuideActionRoundBlackPfxConfig() : GuideActionConfig("GuideRoundBlackAction") {}
    explicit GuideActionRoundBlackPfxConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    std::vector<RoundBlackInfo> RoundBlackInfos;
    bool IsFadeIn = false;
    bool IsFadeOut = false;
};

}  // namespace Logic::Guide
