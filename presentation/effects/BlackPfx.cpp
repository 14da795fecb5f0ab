#include "presentation/effects/BlackPfx.h"

#include <algorithm>

#include "engine/render/MaskHole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/BlackPfxData.h"

namespace Pfx {

void BlackPfx::Describe(Engine::FieldBinder<BlackPfx>& b) {
    b.Field("_rects", &BlackPfx::_rects).Field("_transforms", &BlackPfx::_transforms);
}

void BlackPfx::OnShow(PfxDataBase* data) {
    auto* black = dynamic_cast<BlackPfxData*>(data);
    if (!black) return;
    // A Count beyond the lists (or the windows) shows only the holes that have all their values.
    const size_t count = std::min({static_cast<size_t>(std::max(black->Count, 0)), black->X.size(), black->Y.size(),
                                   black->Width.size(), black->Height.size(), _transforms.size()});
    for (size_t i = 0; i < _rects.size(); ++i) {
        Engine::MaskHole* rect = _rects[i];
        if (!rect) continue;
        const bool active = i < count;
        rect->gameObject()->SetActive(active);
        if (!active) continue;
        if (Engine::Transform* t = _transforms[i]) {
            const float z = t->position().z;
            t->SetPosition({static_cast<float>(black->X[i]) / 100.0f, static_cast<float>(black->Y[i]) / 100.0f, z});
        }
        // The payload gives world units; the window's size is before its own transform.
        const Engine::Vector3 s = rect->transform()->lossyScale();
        rect->SetSize({static_cast<float>(black->Width[i]) / 100.0f / (s.x != 0.0f ? s.x : 1.0f),
                       static_cast<float>(black->Height[i]) / 100.0f / (s.y != 0.0f ? s.y : 1.0f)});
    }
}

}  // namespace Pfx
