#pragma once
#include <cstdint>

#include "puzzle/model/PlayHint.h"

namespace Logic::Play {

// The states of the turn machine; no transition enters Boom.
enum class RoundState : int32_t {
    None = 0,
    Idle = 1,
    AutoMove = 2,
    LoadItem = 3,
    Eliminate = 4,
    Boom = 5,
    GoUp = 6,
    BombStar = 7,
    Info = 8,
    GameEnd = 9,
    Revive = 10,
    Replay = 11,
    RoundEnd = 12,
};

// The reasons of the game controller's operation lock.
enum class ForbidReason : int32_t { StateMachineRunning = 0, StarFly = 1, UIOpen = 2, OutGame = 3, BlockMove = 4 };

// Where a new game is started from.
enum class StartGameFrom : int32_t { HomePage = 0, Settings = 1, GameFailPage = 2 };

// The verdict on the last move kept by the placement hint search; the model declares it, the engine shares it.
using GoodJobType = Data::Play::GoodJobType;

}  // namespace Logic::Play
