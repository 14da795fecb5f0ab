#pragma once
#include <vector>

#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Pfx {

// Plays every particle system of its list on every show.
class RocketCreatePfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<RocketCreatePfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    std::vector<Engine::ParticleSystem*> _particles;
};

}  // namespace Pfx
