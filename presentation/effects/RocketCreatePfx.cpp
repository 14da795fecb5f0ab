/*
 * Restarts nothing by hand: each show simply calls Play on the bound particle systems, skipping
 * empty list entries.
 */
#include "presentation/effects/RocketCreatePfx.h"

#include "engine/particles/ParticleSystem.h"

namespace Pfx {

void RocketCreatePfx::Describe(Engine::FieldBinder<RocketCreatePfx>& b) {
    b.Field("_particles", &RocketCreatePfx::_particles);
}

void RocketCreatePfx::OnShow(PfxDataBase*) {
    for (Engine::ParticleSystem* p : _particles) {
        if (p) p->Play();
    }
}

}  // namespace Pfx
