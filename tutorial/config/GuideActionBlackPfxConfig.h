#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tutorial/GuideActionConfig.h"
#include "tutorial/config/BlackInfo.h"

namespace Logic::Guide {

// Dark mask with rectangular windows over named screen positions (none: a plain dark screen).
class GuideActionBlackPfxConfig : public GuideActionConfig {
public:
    GuideActionBlackPfxConfig() : GuideActionConfig("GuideBlackAction") {}
    explicit GuideActionBlackPfxConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    std::vector<BlackInfo> BlackInfos;
    bool IsFadeIn = false;
    bool IsFadeOut = false;
};

}  // namespace Logic::Guide
