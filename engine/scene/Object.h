#pragma once
#include <memory>

namespace Engine {

class Scene;

// Base of everything the scene owns (game objects and components). Its lifetime token lets Ref<T> handles
// notice that the object was freed.
class Object {
public:
    // The token's type: handles keep a weak reference to it; it dies with the object.
    struct Lifetime {};

    Object() : _lifetime(std::make_shared<Lifetime>()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the Destroy call until the object is freed at the end of the frame.
    bool IsDestroying() const { return _destroying; }
    // The lifetime token that handles watch.
    std::weak_ptr<const Lifetime> LifetimeToken() const { return _lifetime; }

private:
    friend class Scene;
    std::shared_ptr<const Lifetime> _lifetime;
    bool _destroying = false;
    bool _destroyRequested = false;  // Destroy was called on this very object (not only on an ancestor)
};

}  // namespace Engine
