#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Pool {

// Scene objects parked by text key, deactivated while pooled; no upper limit. Objects destroyed while pooled
// are skipped.
class SceneObjectPool {
public:
    // capacity has no effect; stackCapacity: initial room of each new stack.
    explicit SceneObjectPool(size_t capacity = 0, size_t stackCapacity = 0) : _stackCapacity(stackCapacity) {
        (void)capacity;
    }

    // Deactivates the object and keeps it under key; nothing for a null object or an empty key.
    void Push(const std::string& key, Engine::GameObject* obj);
    // The most recently pushed live object of key, activated; nullptr when the key has none.
    Engine::GameObject* Pop(const std::string& key);
    // Live objects waiting under key.
    size_t Count(const std::string& key) const;

private:
    size_t _stackCapacity;
    std::map<std::string, std::vector<Engine::Ref<Engine::GameObject>>> _stacks;
};

}  // namespace Pool
