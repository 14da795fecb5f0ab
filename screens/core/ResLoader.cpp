/*
 * Forwards object and text loading to ResManager; the leading :: is needed because Resource alone
 * would mean UI::Resource here.
 */
#include "screens/core/ResLoader.h"

#include "framework/resource/ResManager.h"

namespace UI::Resource {

Engine::GameObject* ResLoader::LoadObject(const std::string& path, Engine::Transform* parent) {
    return ::Resource::ResManager::Load<Engine::GameObject>(path, parent);
}

std::optional<std::string> ResLoader::LoadText(const std::string& path) {
    return ::Resource::ResManager::Load<std::string>(path);
}

}  // namespace UI::Resource
