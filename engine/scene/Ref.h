#pragma once
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Engine {

// A non-owning handle to a scene object or component that knows when the object was freed:
// Get() returns nullptr once the scene has destroyed it (at the end of the frame of its Destroy call).
// Callbacks that may outlive a view (delays, tweens, routines on other hosts) keep one of these instead of a raw
// pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    // A handle to object (nullptr gives an empty handle).
    Ref(T* object) {  // NOLINT: implicit on purpose, Ref<T> r = this;
        if (object) {
            _ptr = object;
            _life = static_cast<const Object*>(object)->LifetimeToken();
        }
    }
    // A handle to a derived type converts to a handle to its base.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    // The object, or nullptr when it was freed (or the handle is empty).
    T* Get() const { return _life.expired() ? nullptr : _ptr; }
    // True while the object exists.
    bool IsAlive() const { return !_life.expired(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsAlive(); }
    // Empties the handle.
    void Reset() { *this = Ref(); }

    // Same object (two dead handles of the same object still compare equal). The lifetime token takes part, so a
    // dead handle never equals a handle to a new object that happens to live at the same address.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a._ptr == b._ptr && !a._life.owner_before(b._life) && !b._life.owner_before(a._life);
    }
    friend bool operator!=(const Ref& a, const Ref& b) { return !(a == b); }

private:
    T* _ptr = nullptr;
    std::weak_ptr<const Object::Lifetime> _life;
};

}  // namespace Engine
