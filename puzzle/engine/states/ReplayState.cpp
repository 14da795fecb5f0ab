#include "puzzle/engine/states/ReplayState.h"

#include <memory>

#include "framework/message/Messager.h"
#include "puzzle/engine/ClearGridCmd.h"
#include "puzzle/engine/PlayManager.h"

namespace Logic::Play {

void ReplayState::Enter() {
    PlayManager& engine = *PlayManager::Instance;
    engine.IsGameEnd = true;
    // After the game-over sequence the board is already empty; in the middle of a game it is cleared first.
    if (engine.IsSpikeOpen) {
        engine.IsSpikeOpen = false;
        auto cmd = std::make_shared<ClearGridCmd>();
        cmd->Init();
        engine.AddCmd(cmd);
    }
    engine.IsSpikeOpen = true;
}

void ReplayState::OnUpdate() {
    PlayManager& engine = *PlayManager::Instance;
    if (engine.HasCmds()) return;
    engine.Reload();
    Message::Messager::Dispatch<Message::MessageCmd::OnPlayReplay>(-1);
}

}  // namespace Logic::Play
