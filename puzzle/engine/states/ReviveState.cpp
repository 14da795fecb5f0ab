/*
 * Queues a ReviveCmd on entry and holds the turn machine until no command is left, then resumes at
 * Idle.
 */
#include "puzzle/engine/states/ReviveState.h"

#include <memory>

#include "puzzle/engine/PlayManager.h"
#include "puzzle/engine/ReviveCmd.h"

namespace Logic::Play {

void ReviveState::Enter() {
    auto cmd = std::make_shared<ReviveCmd>();
    cmd->Init();
    PlayManager::Instance->AddCmd(cmd);
}

void ReviveState::OnUpdate() {
    if (!PlayManager::Instance->HasCmds()) PlayManager::Instance->SwitchState(RoundState::Idle);
}

}  // namespace Logic::Play
