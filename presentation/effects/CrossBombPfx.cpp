/*
 * Applies the payload's Z to the bound transform when shown; without an AnglePfxData or a bound
 * _bomb the rotation stays as it was.
 */
#include "presentation/effects/CrossBombPfx.h"

#include "engine/scene/Transform.h"
#include "presentation/effects/AnglePfxData.h"

namespace Pfx {

void CrossBombPfx::Describe(Engine::FieldBinder<CrossBombPfx>& b) {
    b.Field("_bomb", &CrossBombPfx::_bomb);
}

void CrossBombPfx::OnShow(PfxDataBase* data) {
    auto* angle = dynamic_cast<AnglePfxData*>(data);
    if (!angle || !_bomb) return;
    _bomb->SetRotation(angle->Z);
}

}  // namespace Pfx
