#pragma once
#include <cstdint>
#include <utility>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Scripted rising rows: the row of the scripted-block-group table queued for the next rise.
class GuideActionNextGoUpConfig : public GuideActionConfig {
public:
    GuideActionNextGoUpConfig() : GuideActionConfig("GuideNextGoUpAction") {}
    explicit GuideActionNextGoUpConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t NextGuideGoUpId = 0;
};

}  // namespace Logic::Guide
