/*
 * Counts a label up to a score in a routine while the tip's animation plays. OnShow works out the
 * step size, and Count writes StepValue's result at each step.
 */
#include "presentation/effects/ScoreTipPfx.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/render/TextRenderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "presentation/effects/ScoreTipPfxData.h"

namespace Pfx {

void ScoreTipPfx::Describe(Engine::FieldBinder<ScoreTipPfx>& b) {
    b.Field("_scoreTip", &ScoreTipPfx::_scoreTip).Field("_animation", &ScoreTipPfx::_animation);
}

int32_t ScoreTipPfx::StepValue(int32_t i, int32_t score, int32_t onceScore) {
    // The last step gives the exact score, making up for the division's remainder: 100 steps by 6,
    // reaches 90 at step 15, then jumps to 100.
    if (i >= Num) return score;
    const int64_t v = static_cast<int64_t>(i) * onceScore;
    return v >= score ? score : static_cast<int32_t>(v);
}

void ScoreTipPfx::OnShow(PfxDataBase* data) {
    auto* tip = dynamic_cast<ScoreTipPfxData*>(data);
    if (!tip) return;
    // A pooled tip shown again starts a fresh count; the old one must not write over it.
    StopRoutine(_count);
    _score = tip->Score;
    // Scores below 16 step by 1 and then hold: 5 is reached at step 5 and repeated until step 16.
    _onceScore = _score >= Num ? _score / Num : 1;
    if (_animation) {
        _animation->Stop();
        _animation->Play();
    }
    _count = StartRoutine(Count(_score, _onceScore));
}

bool ScoreTipPfx::IsCounting() const { return Engine::RoutineScheduler::IsRunning(_count); }

Engine::Routine ScoreTipPfx::Count(int32_t score, int32_t onceScore) {
    for (int32_t i = 1; i <= Num; ++i) {
        if (_scoreTip) _scoreTip->SetText("+" + std::to_string(StepValue(i, score, onceScore)));
        co_await Engine::WaitSeconds{StepSeconds};
    }
}

}  // namespace Pfx
