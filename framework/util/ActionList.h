#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Utils {

// A multicast event: handlers called in the order they were added. Add returns an id for Remove (handlers
// are std::function, which cannot be compared). Invoke calls the handlers present when it starts; one removed
// during the call is skipped, one added during the call waits for the next Invoke.
template <typename... Args>
class ActionList {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    // Appends a handler; returns its id (never 0). Empty functions are accepted and never called.
    Id Add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{_nextId++, false, std::move(handler)});
        _entries.push_back(entry);
        return entry->id;
    }
    // Removes the handler with that id (unknown ids are ignored).
    void Remove(Id id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                _entries.erase(it);
                return;
            }
        }
    }
    // Removes every handler.
    void Clear() {
        for (auto& e : _entries) e->removed = true;
        _entries.clear();
    }
    // Number of handlers.
    size_t Count() const { return _entries.size(); }
    // Calls every handler with the arguments.
    void Invoke(Args... args) const {
        const auto snapshot = _entries;
        for (const auto& e : snapshot) {
            if (!e->removed && e->fn) e->fn(args...);
        }
    }

private:
    struct Entry {
        Id id;
        bool removed;
        Handler fn;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    Id _nextId = 1;
};

}  // namespace Utils
