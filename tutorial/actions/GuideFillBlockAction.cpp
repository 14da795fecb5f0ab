#include "tutorial/actions/GuideFillBlockAction.h"

#include <utility>

#include "engine/core/Time.h"
#include "puzzle/engine/FillGridCmd.h"
#include "puzzle/engine/PlayManager.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void GuideFillBlockAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionFillBlockConfig>(_config, "GuideFillBlockAction");
    _timer = HoldTime;
}

void GuideFillBlockAction::OnStart() {
    GuideAction::OnStart();
    if (Scheduler()) {
        Scheduler()->ForbidDragHandle();
        _forbidding = true;
    }
    const GuideActionFillBlockConfig& c = *_typed;
    Play::PlayManager* play = Play::PlayManager::Instance;
    if (!play) {
        Engine::Log::Warning("[GuideFillBlockAction] no turn engine; the board is not built");
        return;
    }
    _cmd = std::make_shared<Play::FillGridCmd>();
    // A group without a row is logged by the command, which then builds nothing; the action still finishes.
    _cmd->Init(0, c.GuideBlockGroupsId, c.UseBlockShow, c.PreBlockShow, c.NextBlockShow);
    _cmd->SetMask(c.ShowMaskX, c.ShowMaskY, c.ShowMaskWeight, c.ShowMaskHeight);
    play->AddCmd(_cmd);
    // The turn engine steps commands only while a turn runs: like the opening board of a game, the scripted
    // board starts one, which settles it and ends as a turn without a placement does.
    if (!play->IsRunning) play->SwitchState(Play::RoundState::Idle);
}

void GuideFillBlockAction::OnUpdate() {
    GuideAction::OnUpdate();
    if (_timer > 0.0f) _timer -= Engine::Time::deltaTime();
    if (_timer <= 0.0f && !IsDone()) OnFinish();
}

void GuideFillBlockAction::OnRelease() {
    // The rise-in's window ends with the step; whatever the lesson hides next it hides itself.
    if (_cmd) _cmd->EndMask();
    if (_forbidding && Scheduler()) Scheduler()->RemoveForbidDragHandle();
    _forbidding = false;
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
