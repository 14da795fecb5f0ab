#pragma once
#include <memory>

#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionTimerConfig.h"

namespace Logic::Guide::Actions {

// Waits Timer seconds of frame time from its start.
class GuideTimerAction : public GuideAction {
public:
    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnRelease() override;

    // Seconds since the start; -1 while stopped.
    float CurTime() const { return _curTime; }

private:
    std::shared_ptr<const GuideActionTimerConfig> _typed;
    float _curTime = -1.0f;
};

}  // namespace Logic::Guide::Actions
