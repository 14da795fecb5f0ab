#include "puzzle/engine/states/GameEndState.h"

#include <memory>

#include "control/controller/LogicManager.h"
#include "framework/message/Messager.h"
#include "puzzle/engine/ClearGridCmd.h"
#include "puzzle/engine/GameEndCmd.h"
#include "puzzle/engine/PlayManager.h"

namespace Logic::Play {

void GameEndState::Enter() {
    PlayManager& engine = *PlayManager::Instance;
    const bool over = LogicManager::Instance && LogicManager::Instance->IsGameEnd();
    if (!engine.IsGameEnd && !over) {
        engine.SwitchState(RoundState::RoundEnd);
        return;
    }
    engine.IsGameEnd = true;
    engine.IsSpikeOpen = false;
    auto cmd = std::make_shared<GameEndCmd>();
    cmd->Init();
    engine.AddCmd(cmd);
    _clear = false;
    Message::Messager::Dispatch<Message::MessageCmd::OnPlayGameEnd>();
}

void GameEndState::OnUpdate() {
    PlayManager& engine = *PlayManager::Instance;
    if (engine.HasCmds()) return;
    if (!_clear) {
        // The board is cleared only after the greying; the controller hears the end of the animation only
        // once the clear command has finished as well.
        _clear = true;
        auto cmd = std::make_shared<ClearGridCmd>();
        cmd->Init();
        engine.AddCmd(cmd);
        return;
    }
    Message::Messager::Dispatch<Message::MessageCmd::OnPlayGameEndAnimStop>();
    engine.SwitchState(RoundState::RoundEnd);
}

}  // namespace Logic::Play
