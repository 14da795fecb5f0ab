#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

// A list of listeners called in the order they were added (a button's onClick, later a toggle's
// onValueChanged). Invoke calls the listeners as they were when it began: adding or removing listeners from
// inside a listener takes effect from the next Invoke. A listener added with an owner is skipped once the owner
// has been destroyed, so a pooled view's callback cannot outlive it.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    // Adds a listener; the id removes it again.
    Id AddListener(Listener listener) { return Add(std::move(listener), nullptr); }
    Id AddListener(const Object* owner, Listener listener) { return Add(std::move(listener), owner); }
    // Removes one listener (unknown ids are ignored).
    void RemoveListener(Id id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t GetListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& e : snapshot) {
            if (e.owned && e.owner.expired()) continue;
            if (e.fn) e.fn(args...);
        }
    }

private:
    struct Entry {
        Id id = 0;
        Listener fn;
        bool owned = false;
        std::weak_ptr<const Object::Lifetime> owner;
    };
    Id Add(Listener listener, const Object* owner) {
        Entry e;
        const Id id = ++_nextId;
        e.id = id;
        e.fn = std::move(listener);
        if (owner) {
            e.owned = true;
            e.owner = owner->LifetimeToken();
        }
        _listeners.push_back(std::move(e));
        return id;
    }

    std::vector<Entry> _listeners;
    Id _nextId = 0;
};

}  // namespace Engine
