/*
 * Binds three optional parts and plays those that are set: OnShow skips a null pointer, so a
 * template may lack one, and stops the animation before playing it again.
 */
#include "presentation/effects/BestScorePfx.h"

#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"

namespace Pfx {

void BestScorePfx::Describe(Engine::FieldBinder<BestScorePfx>& b) {
    b.Field("_particle1", &BestScorePfx::_particle1)
        .Field("_particle2", &BestScorePfx::_particle2)
        .Field("_animation", &BestScorePfx::_animation);
}

void BestScorePfx::OnShow(PfxDataBase*) {
    if (_animation) {
        _animation->Stop();
        _animation->Play();
    }
    for (Engine::ParticleSystem* p : {_particle1, _particle2}) {
        if (p) p->Play();
    }
}

}  // namespace Pfx
