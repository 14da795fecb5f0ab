#include "presentation/effects/DragBlackPfx.h"

#include "engine/render/MaskHole.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/DragBlackPfxData.h"

namespace Pfx {

void DragBlackPfx::Describe(Engine::FieldBinder<DragBlackPfx>& b) {
    b.Field("_targetRect", &DragBlackPfx::_targetRect)
        .Field("_useRound", &DragBlackPfx::_useRound)
        .Field("_image", &DragBlackPfx::_image);
}

void DragBlackPfx::OnShow(PfxDataBase* data) {
    auto* drag = dynamic_cast<DragBlackPfxData*>(data);
    if (!drag) return;
    const auto h = [](int32_t v) { return static_cast<float>(v) / 100.0f; };
    if (_targetRect) {
        _targetRect->gameObject()->SetActive(true);
        Engine::Transform* t = _targetRect->transform();
        t->SetPosition({h(drag->RectX), h(drag->RectY), t->position().z});
        // The window's size comes in hundredths of a canvas unit (100 canvas units a world unit), its position in
        // hundredths of a world unit; the size is set before the window's own transform.
        const auto world = [](int32_t v) { return static_cast<float>(v) / 10000.0f; };
        const Engine::Vector3 s = t->lossyScale();
        _targetRect->SetSize({world(drag->RectWidth) / (s.x != 0.0f ? s.x : 1.0f),
                              world(drag->RectHeight) / (s.y != 0.0f ? s.y : 1.0f)});
    }
    if (_useRound) {
        _useRound->gameObject()->SetActive(true);
        _useRound->SetPosition({h(drag->RoundX), h(drag->RoundY), _useRound->position().z});
        _useRound->SetLocalScale({h(drag->RoundWidthScale), h(drag->RoundHeightScale), _useRound->localScale().z});
    }
    if (_image) {
        Engine::Color c = _image->color();
        c.a = h(drag->BlockAlpha);
        _image->SetColor(c);
    }
}

}  // namespace Pfx
