#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/PfxEvent.h"
#include "presentation/effects/PfxType.h"

namespace Pfx {

// One animation effect (combo banner, prop strike, star ring): a cached animated template played once.
struct AnimPfxInfo {
    Pfx::PfxType PfxType = Pfx::PfxType::None;
    // Empty: the default clip.
    std::string AnimName;
    Engine::Vector3 OriginPos;
    // (0, 0, 0): the effect stays where it is.
    Engine::Vector3 TargetPos;
    float DelayTime = 0.0f;
    Engine::Ref<Engine::Transform> Parent;
    PfxAction FrontEvent;
    PfxAction BehindEvent;
    PfxAction EndEvent;
    PfxAction RetainEvent;
};

}  // namespace Pfx
