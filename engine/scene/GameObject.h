#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A named object of the scene: a transform (always the first component) and more components, children through
// the transform. The scene owns every object; keep Ref<GameObject> handles, not raw pointers, across frames.
class GameObject final : public Object {
public:
    // Creates an active object with a plain Transform under parent (nullptr: a new last scene root).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // Creates an object whose transform is TTransform (a Transform subclass such as the UI's rect transform).
    template <class TTransform>
    static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr);
    // Asks for the object and all its descendants to be destroyed at the end of this frame (see Scene::Destroy).
    static void Destroy(GameObject* object);
    // The object at a path from the scene roots, "Root/Child/Grandchild" (a leading '/' is allowed);
    // nullptr when absent. Inactive objects are found too.
    static GameObject* Find(std::string_view path);

    // The object's name.
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The transform (never null).
    Transform* transform() const { return _transform; }
    // The object's own active flag.
    bool activeSelf() const { return _activeSelf; }
    // True when this object and all its ancestors are active.
    bool activeInHierarchy() const;
    // Sets the own active flag; components whose liveness changes get Awake/OnEnable or OnDisable, and routines
    // hosted on objects that become inactive stop.
    void SetActive(bool value);

    // Attaches a new T constructed from args. On an object active in the hierarchy Awake runs at once, then
    // OnEnable (when enabled); otherwise both wait for activation. Transforms cannot be added (use CreateWith).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // The first component of type T, or nullptr.
    template <class T>
    T* GetComponent() const;
    // Every component of type T in attach order.
    template <class T>
    std::vector<T*> GetComponents() const;
    // The first T on this object or its descendants, depth first in sibling order; inactive objects are skipped
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every T on this object and its descendants, depth first in sibling order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Number of components, the transform included.
    size_t componentCount() const { return _components.size(); }
    // The component at index in attach order (0 is the transform), nullptr when out of range.
    Component* GetComponentAt(size_t index) const {
        return index < _components.size() ? _components[index].get() : nullptr;
    }

    ~GameObject() override;

private:
    friend class Scene;
    explicit GameObject(std::string name) : _name(std::move(name)) {}
    Component* Attach(std::unique_ptr<Component> component);
    static GameObject* CreateWithTransform(const std::string& name, Transform* parent,
                                           std::unique_ptr<Transform> transform);

    std::string _name;
    Transform* _transform = nullptr;
    bool _activeSelf = true;
    std::vector<std::unique_ptr<Component>> _components;
};

// ---- templates ------------------------------------------------------------------------------------------

template <class TTransform>
GameObject* GameObject::CreateWith(const std::string& name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "CreateWith needs a Transform type");
    return CreateWithTransform(name, parent, std::make_unique<TTransform>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has one transform: use GameObject::CreateWith");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : _transform->children()) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* own : GetComponents<T>()) out.push_back(own);
    for (Transform* child : _transform->children()) {
        for (T* found : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}

}  // namespace Engine
