#pragma once
#include <functional>
#include <string>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/template/ComponentType.h"
#include "engine/template/FieldBinder.h"

namespace Engine {

class Transform;

// Component types by name, for templates ({"type": "ColorView", ...}) and for calling methods by name (clip
// events). Registration lasts for the whole run (Engine::Reset keeps it); the engine's own components
// (Animation, ParticleSystem, AudioSource, AudioListener, SpriteRenderer, SpriteMask, TextRenderer,
// TweenAnimation, and the canvas UI of UiComponents) are registered on first use of the registry.
// Register game components explicitly at start-up (a function per layer), not from static initialisers: a
// static library drops object files that nothing references, and their registration with them.
class ComponentRegistry {
public:
    using Json = nlohmann::json;

    // A transform other than the plain one, for template nodes that give it under its key ("rect" for the
    // UI's rect transform): creates the object with that transform, then applies the node's value to it.
    struct TransformKind {
        std::function<GameObject*(const std::string& name, Transform* parent)> Create;
        std::function<bool(Transform&, const Json&, std::string& error)> Apply;
    };

    // Registers T under typeName with the fields and methods of its static Describe(FieldBinder<T>&), if any.
    template <class T>
    static void Register(const std::string& typeName) {
        Register<T>(typeName, [](FieldBinder<T>& b) {
            if constexpr (requires(FieldBinder<T>& x) { T::Describe(x); }) T::Describe(b);
        });
    }
    // Registers T under typeName with the fields and methods declared by describe(FieldBinder<T>&).
    template <class T, class Describe>
    static void Register(const std::string& typeName, Describe&& describe) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(!std::is_base_of_v<Transform, T>, "transforms are registered with RegisterTransformKind");
        ComponentType type;
        type.Name = typeName;
        type.Type = typeid(T);
        type.Add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
        FieldBinder<T> binder(type);
        describe(binder);
        Add(std::move(type));
    }

    // The type registered under the name or for the C++ type, or nullptr.
    static const ComponentType* Find(const std::string& typeName);
    static const ComponentType* Find(std::type_index type);
    template <class T>
    static const ComponentType* Find() {
        return Find(typeid(T));
    }
    // Forgets a registration (tests).
    static void Unregister(const std::string& typeName);

    static void RegisterTransformKind(const std::string& key, TransformKind kind);
    // The kind registered under the key, or nullptr.
    static const TransformKind* FindTransformKind(const std::string& key);

    // Calls the named method on every component of the object whose registered type declares it, in attach
    // order; returns how many were called. A method that destroys its own object stops the rest.
    static int SendMessage(GameObject& object, const std::string& method, const EventArgs& args);

private:
    static void Add(ComponentType type);
};

}  // namespace Engine
