#pragma once
#include <vector>

#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class TextRenderer;
class Animation;
class ParticleSystem;
class TweenAnimation;
class Transform;
class GameObject;
class SpriteRenderer;
class MaskHole;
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
