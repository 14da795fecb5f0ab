#pragma once
#include <cstdint>
#include <utility>

#include "puzzle/model/PlayEnums.h"
#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Drag and drop lessons: the target cell (the block's fill position as the game controller passes it to the
// drop check), the panel slot, and the darkness of the drag mask (0: no mask).
class GuideActionDragConfig : public GuideActionConfig {
public:
    GuideActionDragConfig() : GuideActionConfig("GuideDragAction") {}
    explicit GuideActionDragConfig(std::string actionType) : GuideActionConfig(std::move(actionType)) {}

    int32_t X = 0;
    int32_t Y = 0;
    Data::Play::WaitBlockType Type = Data::Play::WaitBlockType::None;
    float BlackAlpha = 0.5f;
};

}  // namespace Logic::Guide
