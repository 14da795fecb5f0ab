#pragma once
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class TextRenderer;
}  // namespace Engine

namespace Pfx {

// Shows the text of a MsgPfxData in its label (level-up texts).
class LvUpPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<LvUpPfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    Engine::TextRenderer* _msg = nullptr;
};

}  // namespace Pfx
