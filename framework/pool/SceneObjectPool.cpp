/*
 * Each key owns a vector used from its back, so the last object pushed is reused first, and
 * references to destroyed objects stay until a Pop reaches them.
 */
#include "framework/pool/SceneObjectPool.h"

namespace Pool {

void SceneObjectPool::Push(const std::string& key, Engine::GameObject* obj) {
    if (!obj || key.empty()) return;
    obj->SetActive(false);
    auto it = _stacks.find(key);
    if (it == _stacks.end()) {
        it = _stacks.emplace(key, std::vector<Engine::Ref<Engine::GameObject>>{}).first;
        // An emptied stack stays in the map, so this runs once per key.
        it->second.reserve(_stackCapacity);
    }
    it->second.push_back(obj);
}

Engine::GameObject* SceneObjectPool::Pop(const std::string& key) {
    auto it = _stacks.find(key);
    if (it == _stacks.end()) return nullptr;
    auto& stack = it->second;
    while (!stack.empty()) {
        Engine::GameObject* obj = stack.back().Get();
        stack.pop_back();
        // The entry is already off the stack: with live A under destroyed B, B is discarded and A
        // returned.
        if (!obj || obj->IsDestroying()) continue;
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}

size_t SceneObjectPool::Count(const std::string& key) const {
    auto it = _stacks.find(key);
    if (it == _stacks.end()) return 0;
    size_t n = 0;
    // The vector's size would also count destroyed objects.
    for (const auto& ref : it->second)
        if (ref && !ref->IsDestroying()) ++n;
    return n;
}

}  // namespace Pool
