#pragma once
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Pfx {

// Grows its rectangle to a TargetPfxData's width (columns of 120) or height (rows of 100), plus a margin.
class TargetPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<TargetPfx>& b);
    void OnShow(PfxDataBase* data) override;
    static constexpr float Add = 70.0f;

private:
    Engine::SpriteRenderer* _rect = nullptr;
};

}  // namespace Pfx
