#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Screen element: the named screen position to show, whether to play its animation, and how long to keep
// it shown (0: shown until something else hides it).
class GuideActionTransformConfig : public GuideActionConfig {
public:
    GuideActionTransformConfig() : GuideActionConfig("GuideUIShowAction") {}
    explicit GuideActionTransformConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    std::string UIName;
    bool AndAnimation = false;
    int32_t DelayCloseMs = 0;
};

}  // namespace Logic::Guide
