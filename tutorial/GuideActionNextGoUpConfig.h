#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Scripted rising rows: the row of the scripted-block-group table.
class GuideActionNextGoUpConfig : public GuideActionConfig {
public:
    GuideActionNextGoUpConfig() = default;
    explicit GuideActionNextGoUpConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t NextGuideGoUpId = 0;
};

}  // namespace Logic::Guide
