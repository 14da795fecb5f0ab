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

// The bomb score counter: counts one by one from the last bomb score shown up to the new one, at most
// ConfCommon.BombScore steps, spread over half a second.
class BombScoreTipPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<BombScoreTipPfx>& b);
    void OnShow(PfxDataBase* data) override;
    bool IsCounting() const;
    // The steps of a count: the first value shown and the wait per step in milliseconds; nothing is shown when
    // the score went down.
    struct Plan {
        int32_t from = 0;
        int32_t to = 0;
        int32_t waitMs = 0;
        bool shows = false;
    };
    static Plan PlanFor(int32_t score, int32_t lastScore, int32_t bombScore);

private:
    Engine::Routine Count(Plan plan);

    Engine::TextRenderer* _scoreTip = nullptr;
    Engine::Animation* _animation = nullptr;
    Engine::RoutineHandle _count{};
};

}  // namespace Pfx
