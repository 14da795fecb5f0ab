/*
 * Sizes a rectangle from a TargetPfxData, where a positive Width takes precedence over Height.
 * With neither above 0 the size is left alone.
 */
#include "presentation/effects/TargetPfx.h"

#include "engine/render/SpriteRenderer.h"
#include "presentation/effects/TargetPfxData.h"

namespace Pfx {

void TargetPfx::Describe(Engine::FieldBinder<TargetPfx>& b) {
    b.Field("_rect", &TargetPfx::_rect);
}

void TargetPfx::OnShow(PfxDataBase* data) {
    auto* target = dynamic_cast<TargetPfxData*>(data);
    if (!target) return;
    if (!target || !_rect) return;
    Engine::Vector2 size = _rect->size();
    if (target->Width > 0) {
        // Width sets the y size: 3 gives 3 * 120 + 70 = 430.
        size = {size.x + Add, static_cast<float>(target->Width) * 120.0f + Add};
    } else if (target->Height > 0) {
        size = {static_cast<float>(target->Height) * 100.0f + Add, size.y + Add};
    } else {
        return;
    }
    _rect->SetSize(size);
}

}  // namespace Pfx
