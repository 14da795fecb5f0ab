#pragma once

namespace Logic::Play {

// One state of the turn machine. Objects are created once with the engine and reused for every turn.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void OnUpdate() = 0;
    virtual void Exit() = 0;
    // Called for every state at the end of each turn.
    virtual void Reset() = 0;
};

}  // namespace Logic::Play
