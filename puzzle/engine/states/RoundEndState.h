#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// Stops the machine and tells the game controller that the turn is over.
class RoundEndState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}
};

}  // namespace Logic::Play
