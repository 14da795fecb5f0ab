#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/app/Registry.h"
#include "framework/pool/IStackObject.h"

namespace Pool {

// One process-wide stack of recycled objects per type T. Recycle resets an object (Reload) as it goes in;
// Create hands back the most recently recycled one as it is, or a new T when the stack is empty.
template <class T>
class StackFactory {
    static_assert(std::is_base_of_v<IStackObject, T>, "StackFactory holds IStackObject types");

public:
    static constexpr size_t InitialRoom = 10;

    // A recycled object, or a new one.
    static std::unique_ptr<T> Create() {
        auto& stack = Stack();
        if (stack.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(stack.back());
        stack.pop_back();
        return item;
    }
    // Reloads the object and keeps it for the next Create (a null object is ignored).
    static void Recycle(std::unique_ptr<T> item) {
        if (!item) return;
        item->Reload();
        Stack().push_back(std::move(item));
    }
    // Objects waiting in the stack.
    static size_t Count() { return Stack().size(); }
    // Drops every waiting object (the registry's reset).
    static void Clear() { Stack().clear(); }

private:
    static std::vector<std::unique_ptr<T>>& Stack() {
        static std::vector<std::unique_ptr<T>> stack = [] {
            std::vector<std::unique_ptr<T>> s;
            s.reserve(InitialRoom);
            // Each type's stack empties between tests (the composition root's reset).
            App::Registry::AddReset(std::string("StackFactory ") + typeid(T).name(), [] { Clear(); });
            return s;
        }();
        return stack;
    }
};

}  // namespace Pool
