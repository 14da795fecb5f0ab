#pragma once

namespace Pfx {

// Registers the effect templates' components (the animation-event sender and the effect behaviours) with
// the engine's component registry, once per run.
class EffectComponents {
public:
    static void Register();
};

}  // namespace Pfx
