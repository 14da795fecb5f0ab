#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// Tests for the end of the game and runs the game-over sequence (grey, then clear).
class GameEndState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}

private:
    // The clear-board command has been queued.
    bool _clear = false;
};

}  // namespace Logic::Play
