#pragma once

namespace UI {

// Registers the screens' template components with the engine's component registry, once per run: the binding
// base and the 28 widget bindings, the loading screen and the button sound.
class ScreenComponents {
public:
    static void Register();
};

}  // namespace UI
