#include "screens/core/UIManager.h"

#include "engine/scene/Transform.h"
#include "framework/log/D.h"

namespace UI {

void UIManager::Awake() { Instance = this; }

void UIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIManager::AddTransform(const std::string& name, Engine::Transform* transform) {
    if (_transforms.count(name) != 0) {
        D::Error("[UIManager] " + name + "重复注册Transform，注意是否有命名重复");
        return;
    }
    _transforms.emplace(name, Engine::Ref<Engine::Transform>(transform));
}

void UIManager::RemoveTransform(const std::string& name) { _transforms.erase(name); }

Engine::Transform* UIManager::QueryTransform(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = _transforms.find(name);
    Engine::Transform* found = it != _transforms.end() ? it->second.Get() : nullptr;
    if (!found) D::Error("[UIManager] 不存在" + name + "对应的UI");
    return found;
}

void UIManager::ClearTransform() { _transforms.clear(); }

}  // namespace UI
