/*
 * Polls the command queue and starts AutoMove when it is empty.
 */
#include "puzzle/engine/states/IdleState.h"

#include "puzzle/engine/PlayManager.h"

namespace Logic::Play {

void IdleState::Enter() {}

void IdleState::OnUpdate() {
    if (!PlayManager::Instance->HasCmds()) PlayManager::Instance->SwitchState(RoundState::AutoMove);
}

}  // namespace Logic::Play
