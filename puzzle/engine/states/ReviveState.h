#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// Entered from None after the player revives: queues the revive command, then a normal turn follows from Idle.
class ReviveState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}
};

}  // namespace Logic::Play
