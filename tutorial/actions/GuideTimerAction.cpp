/*
 * Adds up frame time from the start and finishes once when the configured time is reached. A
 * negative _curTime means stopped, so updates before a start, after the finish or after release
 * count nothing.
 */
#include "tutorial/actions/GuideTimerAction.h"

#include <utility>

#include "engine/core/Time.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void GuideTimerAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionTimerConfig>(_config, "GuideTimerAction");
}

void GuideTimerAction::OnStart() {
    GuideAction::OnStart();
    _curTime = 0.0f;
}

void GuideTimerAction::OnUpdate() {
    GuideAction::OnUpdate();
    if (_curTime < 0.0f) return;
    _curTime += Engine::Time::deltaTime();
    if (_curTime >= _typed->Timer) {
        // Marked stopped before OnFinish, so whatever that call sets off already finds the timer
        // stopped.
        _curTime = -1.0f;
        OnFinish();
    }
}

void GuideTimerAction::OnRelease() {
    GuideAction::OnRelease();
    _curTime = -1.0f;
}

}  // namespace Logic::Guide::Actions
