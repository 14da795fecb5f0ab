#pragma once
#include <memory>

#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionNextBlockConfig.h"

namespace Logic::Guide::Actions {

// Deals one scripted block into the panel (Middle, then Right, then Left) while the Left slot is empty; with
// Left taken nothing is built. An id without a row is logged and the action finishes, so that the step does not
// hold with dragging forbidden.
class GuideNextBlockAction : public GuideAction {
public:
    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

private:
    std::shared_ptr<const GuideActionNextBlockConfig> _typed;
};

}  // namespace Logic::Guide::Actions
