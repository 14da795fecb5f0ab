#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Pool {

// Views (components T of objects made by a resource function) parked far off screen while pooled, and kept
// active so that reusing one costs no activation; no upper limit. Views destroyed while parked are skipped.
template <class T>
class ViewCache {
public:
    // Makes a new object from its resource under the given parent and returns it (nullptr on failure).
    using LoadRes = std::function<Engine::GameObject*(Engine::Transform* parent)>;
    // Where pooled views wait, in world space.
    static constexpr Engine::Vector3 HidePosition{0.0f, 10000.0f, 0.0f};

    // capacity: initial room and the number of views Preload makes.
    ViewCache(LoadRes loadRes, Engine::Transform* parent, size_t capacity)
        : _loadRes(std::move(loadRes)), _parent(parent), _capacity(capacity) {
        _stack.reserve(capacity);
    }

    // A new view from the resource (nullptr when it cannot be made or lacks T).
    T* Create() {
        Engine::GameObject* obj = _loadRes ? _loadRes(_parent.Get()) : nullptr;
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // Makes capacity new views and parks each.
    void Preload() {
        for (size_t i = 0; i < _capacity; ++i) Push(Create());
    }
    // Parks the view at HidePosition, active (a null view is ignored).
    void Push(T* item) {
        if (!item) return;
        _stack.push_back(item);
        item->transform()->SetPosition(HidePosition);
        if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
    }
    // The most recently parked view, where it was parked and active; a new one when none is left.
    T* Pop() {
        while (!_stack.empty()) {
            T* item = _stack.back().Get();
            _stack.pop_back();
            if (item && !item->IsDestroying()) return item;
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
