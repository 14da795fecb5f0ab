#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "puzzle/model/PlayEnums.h"
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// A drag or drop lesson: the target cell (the fill position the controller checks), the panel slot, and how
// dark the drag mask is (0: no mask).
class GuideActionDragConfig : public GuideActionConfig {
public:
    GuideActionDragConfig() = default;
    explicit GuideActionDragConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t X = 0;
    int32_t Y = 0;
    Data::Play::WaitBlockType Type = Data::Play::WaitBlockType::None;
    float BlackAlpha = 0.5f;
};

}  // namespace Logic::Guide
