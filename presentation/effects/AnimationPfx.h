#pragma once
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class Animation;
}  // namespace Engine

namespace Pfx {

// Plays its animation's default clip on every show.
class AnimationPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<AnimationPfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    Engine::Animation* _animation = nullptr;
};

}  // namespace Pfx
