#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace Pool {

// A stack of plain objects handed back exactly as they were pushed (the caller resets them); no upper limit.
template <class T>
class InfoPool {
public:
    // capacity: initial room of the stack.
    explicit InfoPool(size_t capacity = 0) { _stack.reserve(capacity); }

    // Keeps the object as it is (a null object is ignored).
    void Push(std::unique_ptr<T> item) {
        if (item) _stack.push_back(std::move(item));
    }
    // The most recently pushed object, or nullptr when the pool is empty.
    std::unique_ptr<T> Pop() {
        if (_stack.empty()) return nullptr;
        std::unique_ptr<T> item = std::move(_stack.back());
        _stack.pop_back();
        return item;
    }
    // The most recently pushed object after reuse(object), or make() when the pool is empty: the
    // "take one or make one" step of every pooled buffer.
    template <class Reuse, class Make>
    std::unique_ptr<T> Take(Reuse&& reuse, Make&& make) {
        if (std::unique_ptr<T> item = Pop()) {
            reuse(*item);
            return item;
        }
        return make();
    }
    // Calls fn on every waiting object, oldest first.
    template <class F>
    void ForEach(F&& fn) {
        for (auto& item : _stack) fn(*item);
    }
    size_t Count() const { return _stack.size(); }

private:
    std::vector<std::unique_ptr<T>> _stack;
};

}  // namespace Pool
