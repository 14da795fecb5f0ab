/*
 * Writes a message payload's text into the bound label; a null or other payload changes nothing.
 */
#include "presentation/effects/MsgPfxView.h"

#include "presentation/effects/MsgPfxData.h"

namespace Pfx {

void MsgPfxView::OnShow(PfxDataBase* data) {
    auto* msg = dynamic_cast<MsgPfxData*>(data);
    if (msg && _text) _text->SetText(msg->Msg);
}

void MsgPfxView::Describe(Engine::FieldBinder<MsgPfxView>& b) { b.Field("_text", &MsgPfxView::_text); }

}  // namespace Pfx
