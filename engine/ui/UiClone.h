#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Copies a widget subtree (a dropdown's list and items are made from templates in the page): the objects with
// their names, active flags and transforms, and every component whose type is registered here, with its settings.
// References between components of the copied subtree point at their copies; references outside it stay.
// Listeners added in code are not copied. A component of an unregistered type is left out with a warning.
// The copy is made inactive and takes its source's active flag once every component is filled in, so Awake
// sees the copied settings.
class UiClone {
public:
    // Maps a source object or component to its copy (itself when it lies outside the copied subtree).
    class Mapper {
    public:
        template <class T>
        T* operator()(T* source) const {
            if (!source) return nullptr;
            if constexpr (std::is_base_of_v<GameObject, T>) {
                auto it = _objects.find(source);
                return it == _objects.end() ? source : static_cast<T*>(it->second);
            } else if constexpr (std::is_base_of_v<Transform, T>) {
                auto it = _objects.find(source->gameObject());
                return it == _objects.end() ? source : dynamic_cast<T*>(it->second->transform());
            } else {
                auto it = _components.find(source);
                return it == _components.end() ? source : dynamic_cast<T*>(it->second);
            }
        }

    private:
        friend class UiClone;
        std::map<const GameObject*, GameObject*> _objects;
        std::map<const Component*, Component*> _components;
    };

    // Registers how a component type is copied (the engine's widgets are registered on first use).
    template <class T>
    static void Register(std::function<void(const T& source, T& copy, const Mapper& map)> copy) {
        Entry e;
        e.Create = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
        e.Copy = [copy](const Component& s, Component& d, const Mapper& m) {
            copy(static_cast<const T&>(s), static_cast<T&>(d), m);
        };
        Entries()[std::type_index(typeid(T))] = std::move(e);
    }

    // Copies source under parent; returns the copy (nullptr for a null source).
    static GameObject* Clone(const GameObject* source, Transform* parent);

private:
    struct Entry {
        std::function<Component*(GameObject&)> Create;
        std::function<void(const Component&, Component&, const Mapper&)> Copy;
    };
    static std::map<std::type_index, Entry>& Entries();
    static void RegisterEngineWidgets();
};

}  // namespace Engine
