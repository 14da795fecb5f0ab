#pragma once
#include "engine/render/TextRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Pfx {

// The behaviour of a tip bubble: each show writes the request's text (a MsgPfxData payload) into its label.
// Without such a payload the label keeps what it showed last.
class MsgPfxView : public PfxBase {
public:
    void OnShow(PfxDataBase* data) override;
    static void Describe(Engine::FieldBinder<MsgPfxView>& b);

private:
    Engine::Ref<Engine::TextRenderer> _text;
};

}  // namespace Pfx
