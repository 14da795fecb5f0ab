#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// Hands every match group of the last LoadItem pass to an elimination command.
class EliminateState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}
};

}  // namespace Logic::Play
