/*
 * Places the mask's round windows from a RoundBlackPfxData on each show and switches off those
 * without an entry. Data of another type, or null, leaves the windows as they were.
 */
#include "presentation/effects/RoundBlackPfx.h"

#include <algorithm>

#include "engine/render/MaskHole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/RoundBlackPfxData.h"

namespace Pfx {

void RoundBlackPfx::Describe(Engine::FieldBinder<RoundBlackPfx>& b) { b.Field("_rects", &RoundBlackPfx::_rects); }

void RoundBlackPfx::OnShow(PfxDataBase* data) {
    auto* round = dynamic_cast<RoundBlackPfxData*>(data);
    if (!round) return;
    // The shortest list limits the count, so no index runs past an end: Count 3 with two X values
    // shows two windows. A negative Count is raised to 0 before the cast, which would otherwise
    // make it huge.
    const size_t count = std::min({static_cast<size_t>(std::max(round->Count, 0)), round->X.size(), round->Y.size(),
                                   round->Scale.size()});
    for (size_t i = 0; i < _rects.size(); ++i) {
        Engine::MaskHole* hole = _rects[i];
        if (!hole) continue;
        const bool active = i < count;
        hole->gameObject()->SetActive(active);
        if (!active) continue;
        Engine::Transform* t = hole->transform();
        const float z = t->position().z;
        t->SetPosition({static_cast<float>(round->X[i]) / 100.0f, static_cast<float>(round->Y[i]) / 100.0f, z});
        const float s = static_cast<float>(round->Scale[i]) / 100.0f;
        t->SetLocalScale({s, s, t->localScale().z});
    }
}

}  // namespace Pfx
