#pragma once
#include <cstdint>
#include <utility>

#include "puzzle/model/PlayEnums.h"
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Panel slot hiding: the slot whose block view is hidden.
class GuideActionMaskBlockConfig : public GuideActionConfig {
public:
    GuideActionMaskBlockConfig() : GuideActionConfig("MaskBlockAction") {}
    explicit GuideActionMaskBlockConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    Data::Play::WaitBlockType Type = Data::Play::WaitBlockType::None;
};

}  // namespace Logic::Guide
