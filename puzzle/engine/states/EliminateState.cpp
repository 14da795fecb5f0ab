#include "puzzle/engine/states/EliminateState.h"

#include "control/controller/LogicManager.h"
#include "puzzle/engine/PlayManager.h"

namespace Logic::Play {

void EliminateState::Enter() {
    PlayManager& engine = *PlayManager::Instance;
    // A copy: the elimination commands may outlive the next search.
    const auto combos = PlayManager::_combos;
    if (combos.empty()) {
        engine.SwitchState(RoundState::GoUp);
        return;
    }
    engine.AddCombo();
    // The score these groups will bring, for the score effect over them.
    const int32_t score = LogicManager::Instance ? LogicManager::Instance->CalcScore(combos, engine.GetCombo()) : 0;
    (void)score;
    for (const auto& group : combos) engine.EliminateCombo(*group, false);
    engine.SwitchState(RoundState::Idle);
}

void EliminateState::OnUpdate() {}

}  // namespace Logic::Play
