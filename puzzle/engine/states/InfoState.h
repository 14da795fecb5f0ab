#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// Deals three new blocks when the panel is empty, then waits 0.2 s.
class InfoState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}

private:
    float _timer = -1.0f;
};

}  // namespace Logic::Play
