#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// Waits until the placement or prop command has finished, then settles the board.
class IdleState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}
};

}  // namespace Logic::Play
