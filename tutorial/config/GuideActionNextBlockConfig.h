#pragma once
#include <cstdint>
#include <utility>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Scripted block: the row of the scripted-block table dealt into the panel.
class GuideActionNextBlockConfig : public GuideActionConfig {
public:
    GuideActionNextBlockConfig() : GuideActionConfig("GuideNextBlockAction") {}
    explicit GuideActionNextBlockConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t NextGuideBlockId = 0;
};

}  // namespace Logic::Guide
