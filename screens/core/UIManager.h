#pragma once
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Transform;
}

namespace UI {

// The screen manager, a component of the root object. So far it keeps the named positions: widgets of the
// open pages whose positions the board views, effects, play commands and the tutorial use as anchors.
class UIManager : public Engine::Component {
public:
    // The screen manager, set when the component is created and cleared when it is destroyed.
    static inline UIManager* Instance = nullptr;

    // Adds a named position; a name already present is logged and keeps its first transform.
    void AddTransform(const std::string& name, Engine::Transform* transform);
    // Removes a named position; an absent name is ignored.
    void RemoveTransform(const std::string& name);
    // The transform under the name; none for an empty name (silently) or an absent one (logged). A transform
    // that has been destroyed counts as absent.
    Engine::Transform* QueryTransform(const std::string& name) const;
    // Empties the named positions.
    void ClearTransform();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, Engine::Ref<Engine::Transform>> _transforms;
};

}  // namespace UI
