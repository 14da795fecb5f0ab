#include "tutorial/actions/GuideClearGridAction.h"

#include "engine/core/Time.h"
#include "puzzle/engine/ClearGridCmd.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlayDataManager.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void GuideClearGridAction::OnStart() {
    GuideAction::OnStart();
    if (Scheduler()) {
        Scheduler()->ForbidDragHandle();
        Scheduler()->ForbidRotateHandle();
        _forbidding = true;
    }
    _timer = HoldTime;
    if (!Data::Play::PlayDataManager::Instance) {
        Engine::Log::Warning("[GuideClearGridAction] no puzzle model; nothing is cleared");
        return;
    }
    _cmd = std::make_shared<Play::ClearGridCmd>();
    _cmd->Init();
}

void GuideClearGridAction::OnUpdate() {
    GuideAction::OnUpdate();
    // The command is not on the turn engine (no turn runs for a clear): the action plays its sweep, so that the
    // cleared elements' views break and leave the board.
    if (_cmd && !_cmd->IsDone) _cmd->OnUpdate();
    if (_timer > 0.0f) _timer -= Engine::Time::deltaTime();
    if (_timer <= 0.0f && !IsDone()) OnFinish();
}

void GuideClearGridAction::OnRelease() {
    // A sweep still playing goes to the turn engine, which ends it with the next turn's commands.
    if (_cmd && !_cmd->IsDone && Play::PlayManager::Instance) Play::PlayManager::Instance->AddCmd(_cmd);
    _cmd.reset();
    if (_forbidding && Scheduler()) {
        Scheduler()->RemoveForbidDragHandle();
        Scheduler()->RemoveForbidRotateHandle();
    }
    _forbidding = false;
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
