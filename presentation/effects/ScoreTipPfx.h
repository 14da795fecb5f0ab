#pragma once
#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class Animation;
class TextRenderer;
}  // namespace Engine

namespace Pfx {

// A score tip that counts up to its ScoreTipPfxData's Score in 16 steps 31 ms apart ("+6", "+12", ... "+100").
class ScoreTipPfx : public PfxBase {
public:
    static constexpr int32_t Num = 16;
    static constexpr float StepSeconds = 0.031f;

    static void Describe(Engine::FieldBinder<ScoreTipPfx>& b);
    void OnShow(PfxDataBase* data) override;
    // The label's text at step i (1 to 16) of a count to score by onceScore.
    static int32_t StepValue(int32_t i, int32_t score, int32_t onceScore);
    bool IsCounting() const;

private:
    Engine::Routine Count(int32_t score, int32_t onceScore);

    Engine::TextRenderer* _scoreTip = nullptr;
    Engine::Animation* _animation = nullptr;
    int32_t _score = 0;
    int32_t _onceScore = 1;
    Engine::RoutineHandle _count{};
};

}  // namespace Pfx
