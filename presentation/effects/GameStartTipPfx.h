#pragma once
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class TextRenderer;
}  // namespace Engine

namespace Pfx {

// Shows the text of a MsgPfxData in its label (the game-start and game-goal texts).
class GameStartTipPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<GameStartTipPfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    Engine::TextRenderer* _text = nullptr;
};

}  // namespace Pfx
