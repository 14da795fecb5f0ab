/*
 * Writes the text of a MsgPfxData into the bubble's bound text; any other payload, or none, leaves
 * the old text standing.
 */
#include "presentation/effects/BubblePfx.h"

#include "engine/render/TextRenderer.h"
#include "presentation/effects/MsgPfxData.h"

namespace Pfx {

void BubblePfx::Describe(Engine::FieldBinder<BubblePfx>& b) {
    b.Field("_msg", &BubblePfx::_msg);
}

void BubblePfx::OnShow(PfxDataBase* data) {
    auto* msg = dynamic_cast<MsgPfxData*>(data);
    if (!msg || !_msg) return;
    _msg->SetText(msg->Msg);
}

}  // namespace Pfx
