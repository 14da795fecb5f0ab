#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Pool {

// Views (components T of objects made by a resource function) deactivated while pooled; no upper limit.
// Views destroyed while pooled are skipped.
template <class T>
class ItemCache {
public:
    // Makes a new object from its resource under the given parent and returns it (nullptr on failure).
    using LoadRes = std::function<Engine::GameObject*(Engine::Transform* parent)>;

    // capacity: initial room and the number of views Preload makes.
    ItemCache(LoadRes loadRes, Engine::Transform* parent, size_t capacity)
        : _loadRes(std::move(loadRes)), _parent(parent), _capacity(capacity) {
        _stack.reserve(capacity);
    }

    // A new, active view from the resource (nullptr when it cannot be made or lacks T).
    T* Create() {
        Engine::GameObject* obj = _loadRes ? _loadRes(_parent.Get()) : nullptr;
        if (!obj) return nullptr;
        if (!obj->activeSelf()) obj->SetActive(true);
        return obj->GetComponent<T>();
    }
    // Makes capacity new views and pools each.
    void Preload() {
        for (size_t i = 0; i < _capacity; ++i) Push(Create());
    }
    // Deactivates the view and keeps it (a null view is ignored).
    void Push(T* item) {
        if (!item) return;
        _stack.push_back(item);
        item->gameObject()->SetActive(false);
    }
    // The most recently pooled view, activated; a new one when none is left.
    T* Pop() {
        while (!_stack.empty()) {
            T* item = _stack.back().Get();
            _stack.pop_back();
            if (!item || item->IsDestroying()) continue;
            item->gameObject()->SetActive(true);
            return item;
        }
        return Create();
    }
    size_t Count() const { return _stack.size(); }

private:
    LoadRes _loadRes;
    Engine::Ref<Engine::Transform> _parent;
    size_t _capacity;
    std::vector<Engine::Ref<T>> _stack;
};

}  // namespace Pool
