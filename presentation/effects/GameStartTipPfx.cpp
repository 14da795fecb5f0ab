/*
 * Copies a message payload's text into the bound label on each show.
 */
#include "presentation/effects/GameStartTipPfx.h"

#include "engine/render/TextRenderer.h"
#include "presentation/effects/MsgPfxData.h"

namespace Pfx {

void GameStartTipPfx::Describe(Engine::FieldBinder<GameStartTipPfx>& b) {
    b.Field("_text", &GameStartTipPfx::_text);
}

void GameStartTipPfx::OnShow(PfxDataBase* data) {
    auto* msg = dynamic_cast<MsgPfxData*>(data);
    // The cast also yields null for a null payload, so the label then keeps its text.
    if (!msg || !_text) return;
    _text->SetText(msg->Msg);
}

}  // namespace Pfx
