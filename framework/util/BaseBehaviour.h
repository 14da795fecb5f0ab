#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Utils {

// Base of the game's components (views, pages, effect behaviours): keeps the component's scene object and
// transform at hand, looked up on first use.
class BaseBehaviour : public Engine::Component {
public:
    // The component's scene object.
    Engine::GameObject* sceneObject() const;
    // The scene object's transform.
    Engine::Transform* transform() const;

private:
    mutable Engine::GameObject* _sceneObject = nullptr;
    mutable Engine::Transform* _transform = nullptr;
};

}  // namespace Utils
