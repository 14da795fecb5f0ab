/*
 * Makes two component classes known by name; a static flag set before registering lets later calls
 * return at once, so each name is registered a single time.
 */
#include "presentation/effects/EffectComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "presentation/effects/EffectSender.h"
#include "presentation/effects/MsgPfxView.h"

namespace Pfx {

void EffectComponents::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    Engine::ComponentRegistry::Register<EffectSender>("EffectSender");
    Engine::ComponentRegistry::Register<MsgPfxView>("MsgPfxView");
}

}  // namespace Pfx
