#pragma once
#include "puzzle/engine/BasePlayCmd.h"

namespace Logic::Play {

// Clears every lightning flag on the board at once, then waits Interval.
class DeleteLightningFlagCmd : public BasePlayCmd {
public:
    static constexpr float Interval = 0.15f;

    void Init();
    void OnUpdate() override;

private:
    float _curTime = 0.0f;
};

}  // namespace Logic::Play
