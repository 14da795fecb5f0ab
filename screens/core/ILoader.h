#pragma once
#include <optional>
#include <string>
#include <type_traits>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace UI::Resource {

// Loads the resources the screens need by path. Load<Engine::GameObject> gives a new instance of a template
// under a parent (nullptr when there is none); Load<std::string> the text of a file.
class ILoader {
public:
    virtual ~ILoader() = default;

    template <class T>
    auto Load(const std::string& path, Engine::Transform* parent = nullptr) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return LoadObject(path, parent);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return LoadText(path);
        } else {
            static_assert(sizeof(T) == 0, "ILoader has no loader for this kind");
        }
    }

protected:
    virtual Engine::GameObject* LoadObject(const std::string& path, Engine::Transform* parent) = 0;
    virtual std::optional<std::string> LoadText(const std::string& path) = 0;
};

}  // namespace UI::Resource
