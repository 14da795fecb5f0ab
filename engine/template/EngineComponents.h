#pragma once

namespace Engine {

// The engine's own components that templates may hold, registered with the component registry on its first
// use. Engine modules with components of their own add their registration to RegisterAll.
class EngineComponents {
public:
    static void RegisterAll();
};

}  // namespace Engine
