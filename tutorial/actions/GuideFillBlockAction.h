#pragma once
#include <memory>

#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionFillBlockConfig.h"

namespace Logic::Play {
class FillGridCmd;
}

namespace Logic::Guide::Actions {

// Board building: queues the scripted opening board on the turn engine (only the configured rectangle visible
// while it rises in) and forbids dragging until released; finishes 0.6 s of frame time after its start.
class GuideFillBlockAction : public GuideAction {
public:
    static constexpr float HoldTime = 0.6f;

    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnRelease() override;

    // The command it queued (null before the start or without a turn engine).
    const std::shared_ptr<Play::FillGridCmd>& Command() const { return _cmd; }

private:
    std::shared_ptr<const GuideActionFillBlockConfig> _typed;
    std::shared_ptr<Play::FillGridCmd> _cmd;
    float _timer = HoldTime;
    bool _forbidding = false;
};

}  // namespace Logic::Guide::Actions
