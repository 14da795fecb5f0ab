#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// A restart from any state: clears the board when the spike bar still stands, reloads the engine and asks the
// game controller for a new game.
class ReplayState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}
};

}  // namespace Logic::Play
