/*
 * Swings a node between its current local position and a random nearby point on each show.
 */
#include "presentation/effects/RandomPosPfx.h"

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Pfx {

void RandomPosPfx::Describe(Engine::FieldBinder<RandomPosPfx>& b) {
    b.Field("_target", &RandomPosPfx::_target);
}

void RandomPosPfx::OnShow(PfxDataBase*) {
    if (!_target) return;
    const Engine::Vector3 p = _target->localPosition();
    const float dx = Engine::Random::Range(-100.0f, 100.0f), dy = Engine::Random::Range(-100.0f, 100.0f);
    Engine::Tweens::Kill(_target);
    // Four yoyo loops of half a second go out, back, out and back, so the node ends where it
    // started after two seconds.
    Engine::Tweens::MoveLocal(_target, {p.x + dx, p.y + dy, 0.0f}, 0.5f).SetLoops(4, Engine::LoopType::Yoyo);
}

}  // namespace Pfx
