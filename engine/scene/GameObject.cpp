/*
 * Builds objects, attaches components and looks objects up by path, while Scene owns the objects
 * and runs their callbacks. Creation links object and transform to each other, hands the object to
 * Scene and then activates it; later components join through Attach. Whether callbacks run at once
 * depends on the active flags of the object and its ancestors.
 */
#include "engine/scene/GameObject.h"

#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateWithTransform(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateWithTransform(const std::string& name, Transform* parent,
                                            std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> object(new GameObject(name));
    GameObject* raw = object.get();
    // Register reads the transform to link the object into the hierarchy, so this wiring comes
    // first; being pushed first also gives the transform index 0.
    raw->_transform = transform.get();
    transform->_gameObject = raw;
    raw->_components.push_back(std::move(transform));
    Scene::Register(std::move(object), parent);
    if (raw->activeInHierarchy()) Scene::Activate(raw);
    return raw;
}

void GameObject::Destroy(GameObject* object) { Scene::Destroy(object); }

GameObject* GameObject::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Roots may share a name: for "A/B", each root "A" is tried until one has a child "B".
    for (Transform* root : Scene::Roots()) {
        if (root->gameObject()->name() != head) continue;
        if (Transform* found = root->Find(rest)) return found->gameObject();
    }
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_transform->parent() ? o->_transform->parent()->gameObject() : nullptr) {
        if (!o->_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == _activeSelf) return;
    // The flag flips inside the callback because ChangeHierarchy compares activity before and
    // after it.
    Scene::ChangeHierarchy(this, [this, value] { _activeSelf = value; });
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    Scene::Attached(raw);
    return raw;
}

}  // namespace Engine
