/*
 * Puts a message payload's text into the bound label whenever the effect shows.
 */
#include "presentation/effects/LvUpPfx.h"

#include "engine/render/TextRenderer.h"
#include "presentation/effects/MsgPfxData.h"

namespace Pfx {

void LvUpPfx::Describe(Engine::FieldBinder<LvUpPfx>& b) {
    b.Field("_msg", &LvUpPfx::_msg);
}

void LvUpPfx::OnShow(PfxDataBase* data) {
    auto* msg = dynamic_cast<MsgPfxData*>(data);
    // A null or different payload fails the cast and leaves the label unchanged.
    if (!msg || !_msg) return;
    _msg->SetText(msg->Msg);
}

}  // namespace Pfx
