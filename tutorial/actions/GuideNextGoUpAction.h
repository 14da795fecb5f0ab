#pragma once
#include <memory>

#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionNextGoUpConfig.h"

namespace Logic::Guide::Actions {

// Queues a scripted block group for the next rising rows. An id without a row is logged and the action
// finishes, so that the step does not hold with dragging forbidden.
class GuideNextGoUpAction : public GuideAction {
public:
    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

private:
    std::shared_ptr<const GuideActionNextGoUpConfig> _typed;
};

}  // namespace Logic::Guide::Actions
