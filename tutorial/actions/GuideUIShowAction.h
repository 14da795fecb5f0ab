#pragma once
#include <memory>

#include "engine/core/DelayedTasks.h"
#include "engine/scene/Ref.h"
#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionTransformConfig.h"

namespace Engine {
class Animation;
class Transform;
}  // namespace Engine

namespace Logic::Guide::Actions {

// Shows a named screen element (and plays its animation when asked). With DelayCloseMs it finishes after that
// delay and hides the element again at release; with an animation it finishes when the clip has played; else
// at once, leaving the element shown.
class GuideUIShowAction : public GuideAction {
public:
    ~GuideUIShowAction() override;

    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

    // The delayed finish is still to come (tests).
    bool HasPendingFinish() const;

private:
    void CancelDelay();

    std::shared_ptr<const GuideActionTransformConfig> _typed;
    Engine::Ref<Engine::Transform> _trans;
    Engine::Ref<Engine::Animation> _anim;
    Engine::DelayHandle _delay{};
};

}  // namespace Logic::Guide::Actions
