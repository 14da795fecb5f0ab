#pragma once

namespace Handlers {

// Use cases of the props: what the prop buttons and pages call.
class PropsHandler {
public:
    // Leaves props mode: no prop in use and no cell selected, the selection mark hidden, the idle hint re-armed.
    static void DoCancelProps();
};

}  // namespace Handlers
