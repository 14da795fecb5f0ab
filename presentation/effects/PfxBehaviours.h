#pragma once

namespace Pfx {

// Registers the effect behaviours (the PfxBase kinds that effect templates carry), once per run.
class PfxBehaviours {
public:
    static void Register();
};

}  // namespace Pfx
