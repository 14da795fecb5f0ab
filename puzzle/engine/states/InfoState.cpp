#include "puzzle/engine/states/InfoState.h"

#include "engine/core/Time.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

void InfoState::Enter() {
    Data::Play::PlayDataManager::Instance->CalculateInfo();
    PlayManager& engine = *PlayManager::Instance;
    if (!engine.CanFillBlockPanel()) {
        engine.SwitchState(RoundState::BombStar);
        return;
    }
    engine.ForceFillBlockPanel();
    _timer = 0.2f;
}

void InfoState::OnUpdate() {
    if (_timer > 0.0f) {
        _timer -= Engine::Time::deltaTime();
        if (_timer <= 0.0f) PlayManager::Instance->SwitchState(RoundState::BombStar);
    }
}

}  // namespace Logic::Play
