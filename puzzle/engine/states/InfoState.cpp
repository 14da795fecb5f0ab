/*
 * Refreshes the model's info, refills the block panel if the engine allows it, and passes on to
 * BombStar. Without a refill the switch comes at once; after one, OnUpdate counts _timer down
 * first.
 */
#include "puzzle/engine/states/InfoState.h"

#include "engine/core/Time.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/engine/PlayViews.h"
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
    if (Board::BlockPanelView* panel = PlayViews::BlockPanel()) {
        // Old error marks are cleared before the slots, now filled, are checked again.
        panel->HideFillError();
        for (auto slot : {Data::Play::WaitBlockType::Left, Data::Play::WaitBlockType::Middle,
                          Data::Play::WaitBlockType::Right, Data::Play::WaitBlockType::Holder})
            panel->CheckFillError(slot);
    }
    _timer = 0.2f;
}

void InfoState::OnUpdate() {
    // The guard lets the countdown switch state just once, since _timer stays at or below zero
    // afterwards.
    if (_timer > 0.0f) {
        _timer -= Engine::Time::deltaTime();
        if (_timer <= 0.0f) PlayManager::Instance->SwitchState(RoundState::BombStar);
    }
}

}  // namespace Logic::Play
