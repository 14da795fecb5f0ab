#pragma once

#include "puzzle/engine/IState.h"

namespace Logic::Play {

// The restart of a game: ends it, clears the board when the spike bar still stands (a restart in the middle of
// a game), then reloads the engine and hands over to the game controller (OnPlayReplay with -1: a new seed).
class ReplayState : public IState {
public:
    void Enter() override;
    void OnUpdate() override;
    void Exit() override {}
    void Reset() override {}
};

}  // namespace Logic::Play
