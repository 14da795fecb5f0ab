#pragma once
#include <cstdint>
#include <memory>

#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionCountConfig.h"

namespace Logic::Guide::Actions {

// Rotation lesson: dragging is forbidden and the lesson waits for rotations. RotateNum counts, for the whole
// run, the lessons started and the rotations they saw, so a later lesson asks for fewer.
class GuideCheckRotateAction : public GuideAction {
public:
    static inline int32_t RotateNum = 0;

    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

private:
    void OnRotate();

    std::shared_ptr<const GuideActionCountConfig> _typed;
};

}  // namespace Logic::Guide::Actions
