#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// One rectangular hole of a dark mask: a named screen position and the hole's size in canvas units.
struct BlackInfo {
    std::string UIName;
    int32_t Width = 0;
    int32_t Height = 0;
};

// A dark mask over the screen with rectangular holes (none: a plain dark screen).
class GuideActionBlackPfxConfig : public GuideActionConfig {
public:
    GuideActionBlackPfxConfig() = default;
    explicit GuideActionBlackPfxConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    std::vector<BlackInfo> BlackInfos;
    bool IsFadeIn = false;
    bool IsFadeOut = false;
};

}  // namespace Logic::Guide
