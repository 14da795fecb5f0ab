#pragma once
#include "screens/core/ILoader.h"

namespace UI::Resource {

// The screen manager's loader: the engine's resource loading, no state of its own.
class ResLoader : public ILoader {
protected:
    Engine::GameObject* LoadObject(const std::string& path, Engine::Transform* parent) override;
    std::optional<std::string> LoadText(const std::string& path) override;
};

}  // namespace UI::Resource
