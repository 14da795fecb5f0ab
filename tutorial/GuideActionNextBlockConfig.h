#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// A scripted block for the panel: its row of the scripted-block table.
class GuideActionNextBlockConfig : public GuideActionConfig {
public:
    GuideActionNextBlockConfig() = default;
    explicit GuideActionNextBlockConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t NextGuideBlockId = 0;
};

}  // namespace Logic::Guide
