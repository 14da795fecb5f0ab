#pragma once
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class Animation;
class ParticleSystem;
}  // namespace Engine

namespace Pfx {

// The new best score: its banner animation and both particle systems start again on every show.
class BestScorePfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<BestScorePfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    Engine::ParticleSystem* _particle1 = nullptr;
    Engine::ParticleSystem* _particle2 = nullptr;
    Engine::Animation* _animation = nullptr;
};

}  // namespace Pfx
