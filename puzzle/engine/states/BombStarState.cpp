#include "puzzle/engine/states/BombStarState.h"

#include <memory>

#include "puzzle/engine/CostStarsCmd.h"
#include "puzzle/engine/DeleteLightningFlagCmd.h"
#include "puzzle/engine/PlayManager.h"

namespace Logic::Play {

void BombStarState::Enter() {
    auto cmd = std::make_shared<DeleteLightningFlagCmd>();
    cmd->Init();
    PlayManager::Instance->AddCmd(cmd);
    // Its work is done in Init and the flight runs on by itself: never queued.
    std::make_shared<CostStarsCmd>()->Init();
}

void BombStarState::OnUpdate() {
    if (!PlayManager::Instance->HasCmds()) PlayManager::Instance->SwitchState(RoundState::GameEnd);
}

}  // namespace Logic::Play
