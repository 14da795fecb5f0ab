#pragma once
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class MaskHole;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Pfx {

// The drag lesson's mask: a rectangular window over the target cells, a round one over the block to drag, and
// the mask's alpha.
class DragBlackPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<DragBlackPfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    Engine::MaskHole* _targetRect = nullptr;
    Engine::Transform* _useRound = nullptr;
    Engine::SpriteRenderer* _image = nullptr;
};

}  // namespace Pfx
