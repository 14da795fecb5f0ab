#pragma once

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

// Plays the tween animation set up on its template on every show.
class TweenAnimationPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<TweenAnimationPfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    Engine::TweenAnimation* _animation = nullptr;
};

}  // namespace Pfx
