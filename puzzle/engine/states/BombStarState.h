#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// Clears the lightning flags and waits for that command.
class BombStarState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}
};

}  // namespace Logic::Play
