#pragma once
#include <memory>
#include <vector>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// One step of a tutorial: actions that run side by side, a hold after they have all finished, and whether
// dragging or rotating is forbidden while the step runs.
class GuideStepConfig {
public:
    std::vector<std::shared_ptr<const GuideActionConfig>> Actions;
    float DelayFinish = 0.0f;  // seconds held after the last action finished, before the step is released
    bool IsForbidDrag = false;
    bool IsForbidRotate = false;
};

}  // namespace Logic::Guide
