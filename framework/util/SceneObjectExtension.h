#pragma once

namespace Engine {
class GameObject;
}

namespace Utils {

// Activation helper for scene objects.
class SceneObjectExtension {
public:
    // Sets the object's own active flag only when it differs (no activation callbacks otherwise); nullptr is
    // ignored.
    static void SetActiveExt(Engine::GameObject* target, bool isActive);
};

}  // namespace Utils
