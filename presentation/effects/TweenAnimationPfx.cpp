/*
 * Binds an animation from the template and starts it on each show; with none bound, showing does
 * nothing.
 */
#include "presentation/effects/TweenAnimationPfx.h"

#include "engine/tween/TweenAnimation.h"

namespace Pfx {

void TweenAnimationPfx::Describe(Engine::FieldBinder<TweenAnimationPfx>& b) {
    b.Field("_animation", &TweenAnimationPfx::_animation);
}

void TweenAnimationPfx::OnShow(PfxDataBase*) {
    if (_animation) _animation->Play();
}

}  // namespace Pfx
