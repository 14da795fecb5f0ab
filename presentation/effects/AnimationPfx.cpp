/*
 * Plays the bound animation on each show, whatever the effect data; with none bound, nothing
 * happens.
 */
#include "presentation/effects/AnimationPfx.h"

#include "engine/anim/Animation.h"

namespace Pfx {

void AnimationPfx::Describe(Engine::FieldBinder<AnimationPfx>& b) {
    b.Field("_animation", &AnimationPfx::_animation);
}

void AnimationPfx::OnShow(PfxDataBase*) {
    if (_animation) _animation->Play();
}

}  // namespace Pfx
