#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Pool {

// Plain objects of base type T, one stack per run-time type; no upper limit.
template <class T>
class TypePool {
public:
    // capacity has no effect (kept for the callers' sake); stackCapacity: initial room of each new stack.
    explicit TypePool(size_t capacity = 0, size_t stackCapacity = 0) : _stackCapacity(stackCapacity) {
        (void)capacity;
    }

    // Keeps the object under type as it is; the type's stack is created on first use (null is ignored).
    void Push(std::type_index type, std::unique_ptr<T> item) {
        if (!item) return;
        auto it = _stacks.find(type);
        if (it == _stacks.end()) {
            it = _stacks.emplace(type, std::vector<std::unique_ptr<T>>{}).first;
            it->second.reserve(_stackCapacity);
        }
        it->second.push_back(std::move(item));
    }
    // Keeps the object under its own run-time type.
    void Push(std::unique_ptr<T> item) {
        if (!item) return;
        const std::type_index type = typeid(*item);
        Push(type, std::move(item));
    }
    // The most recently pushed object of type, or nullptr when that type has no stack or it is empty.
    std::unique_ptr<T> Pop(std::type_index type) {
        auto it = _stacks.find(type);
        if (it == _stacks.end() || it->second.empty()) return nullptr;
        std::unique_ptr<T> item = std::move(it->second.back());
        it->second.pop_back();
        return item;
    }
    // The same for a derived type U, typed as U.
    template <class U>
    std::unique_ptr<U> Pop() {
        return std::unique_ptr<U>(static_cast<U*>(Pop(typeid(U)).release()));
    }
    size_t Count(std::type_index type) const {
        auto it = _stacks.find(type);
        return it == _stacks.end() ? 0 : it->second.size();
    }

private:
    size_t _stackCapacity;
    std::map<std::type_index, std::vector<std::unique_ptr<T>>> _stacks;
};

}  // namespace Pool
