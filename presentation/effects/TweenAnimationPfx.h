#pragma once
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class TweenAnimation;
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
