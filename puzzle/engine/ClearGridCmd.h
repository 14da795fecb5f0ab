#pragma once
#include <cstdint>
#include <vector>

#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/ElementData.h"

namespace Engine {
class Transform;
}

namespace Logic::Play {

// Clears the whole board and the panel in the model at once; the spike bar then sweeps down a row every
// Interval and each row's elements break as it passes.
class ClearGridCmd : public BasePlayCmd {
public:
    static constexpr float Interval = 0.3f;
    static constexpr float AnimDuration = 1.0f;

    void Init();
    void OnUpdate() override;

    float TotalTimes() const { return _totalTimes; }

private:
    struct PendingBreak {
        Data::Play::ElementPtr element;
        float at = 0.0f;
    };

    // The spike bar's sweep down the board, row by row.
    void SweepSpike(Engine::Transform* spike, int32_t lines, int32_t a, float fall);

    float _curTime = 0.0f;
    float _totalTimes = 0.0f;
    // The cleared elements, kept until their break has been played.
    std::vector<PendingBreak> _breaks;
};

}  // namespace Logic::Play
