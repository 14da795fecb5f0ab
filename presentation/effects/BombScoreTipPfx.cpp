/*
 * Runs the counting text of the bomb score. OnShow has PlanFor turn the payload's two scores into
 * a range and a wait, then hands that plan by value to the Count routine, which writes the
 * numbers. The handle in _count links the showings, since a new one must end the old count.
 */
#include "presentation/effects/BombScoreTipPfx.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/math/Wrap32.h"
#include "engine/render/TextRenderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/config/ConfCommon.h"
#include "presentation/effects/BombScoreTipPfxData.h"

namespace Pfx {

void BombScoreTipPfx::Describe(Engine::FieldBinder<BombScoreTipPfx>& b) {
    b.Field("_scoreTip", &BombScoreTipPfx::_scoreTip).Field("_animation", &BombScoreTipPfx::_animation);
}

// With score 120, lastScore 100 and bombScore 10 the step count is min(20, 10) = 10, so the text
// runs from 110 to 120 with 50 ms each; equal scores show just the final value without a wait, and
// above 500 steps the division gives 0.
BombScoreTipPfx::Plan BombScoreTipPfx::PlanFor(int32_t score, int32_t lastScore, int32_t bombScore) {
    Plan plan;
    const int32_t a = std::min(Engine::WrapSub(score, lastScore), bombScore);
    if (a < 0) return plan;
    plan.shows = true;
    plan.from = score - a;
    plan.to = score;
    plan.waitMs = a > 0 ? 500 / a : 0;
    return plan;
}

void BombScoreTipPfx::OnShow(PfxDataBase* data) {
    auto* tip = dynamic_cast<BombScoreTipPfxData*>(data);
    if (!tip) return;
    StopRoutine(_count);
    if (_animation) {
        _animation->Stop();
        _animation->Play();
    }
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    // The values are taken now: the payload goes back to its pool when the effect is taken down, while the
    // count may still run.
    _count = StartRoutine(Count(PlanFor(tip->Score, tip->LastScore, common ? common->BombScore : 0)));
}

bool BombScoreTipPfx::IsCounting() const { return Engine::RoutineScheduler::IsRunning(_count); }

Engine::Routine BombScoreTipPfx::Count(Plan plan) {
    if (!plan.shows) co_return;
    for (int32_t v = plan.from; v <= plan.to; ++v) {
        if (_scoreTip) _scoreTip->SetText("+" + std::to_string(v));
        if (plan.waitMs > 0) co_await Engine::WaitSeconds{static_cast<float>(plan.waitMs) / 1000.0f};
    }
}

}  // namespace Pfx
