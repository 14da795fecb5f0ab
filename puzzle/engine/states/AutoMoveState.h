#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// Settles the board (every block slides down as one piece) and waits for the slide.
class AutoMoveState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}
};

}  // namespace Logic::Play
