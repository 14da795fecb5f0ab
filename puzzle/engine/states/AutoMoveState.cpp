/*
 * Queues the slide on entry and goes on to LoadItem once the engine has no commands left; when
 * nothing slides, that happens at the first update that finds the queue empty.
 */
#include "puzzle/engine/states/AutoMoveState.h"

#include <memory>

#include "puzzle/engine/AllMoveCmd.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlayDataDefine.h"

namespace Logic::Play {

void AutoMoveState::Enter() {
    auto cmd = std::make_shared<AllMoveCmd>();
    cmd->Init(Data::Play::PlayDataDefine::MoveDirection);
    // A board on which nothing slides queues nothing.
    if (cmd->TryMove()) PlayManager::Instance->AddCmd(cmd);
}

void AutoMoveState::OnUpdate() {
    if (!PlayManager::Instance->HasCmds()) PlayManager::Instance->SwitchState(RoundState::LoadItem);
}

}  // namespace Logic::Play
