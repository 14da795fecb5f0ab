/*
 * Carries the panel slot for a mask action, next to the action type that its base class holds.
 */
#pragma once
#include <string>
#include <utility>

#include "puzzle/model/PlayEnums.h"
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// The panel slot to hide.
class GuideActionMaskBlockConfig : public GuideActionConfig {
public:
    GuideActionMaskBlockConfig() = default;
    explicit GuideActionMaskBlockConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    // Stays None until the builder names a slot.
    Data::Play::WaitBlockType Type = Data::Play::WaitBlockType::None;
};

}  // namespace Logic::Guide
