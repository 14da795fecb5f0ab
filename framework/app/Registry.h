#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace App {

// The composition root: the one place that creates the game's managers and releases them, and the one list of
// process-wide state (counters, pools, scratch grids, caches) that must go back to where a fresh process starts.
//
// Start-up creates every manager through it, in the order of its steps; a new manager is one line there:
//
//     App::Registry::Create<Data::Play::PlayDataManager>();           // T::Create(args...), T::Release at the end
//     App::Registry::Create<Store::StoreManager>(false);
//     App::Registry::AddComponent<Sound::SoundManager>(gameObject());  // a component on the root object
//
// A process-wide static registers its reset once, next to its definition (at namespace scope of its .cpp, or on
// first use of a template's storage):
//
//     const bool kGroupIdReset = App::Registry::AddReset("GroupIdCounter", [] { GroupIdCounter::Set(0); });
//
// ReleaseAll releases the managers in the reverse order of their creation, then runs every reset in the order
// of registration. The game calls it once at exit; the test fixture (tests/fixtures/GameFixture.h) after every
// test, so each test starts from nothing. Main thread only.
class Registry {
public:
    using Action = std::function<void()>;

    // Creates the manager T through its static Create(args...) and registers T::Release. Creating T again
    // first releases the earlier one (logged), so a manager exists once.
    template <class T, class... A>
    static void Create(A&&... args) {
        const std::string name = TypeName(typeid(T));
        ReleaseIfCreated(name);
        T::Create(std::forward<A>(args)...);
        Add(name, [] { T::Release(); });
    }

    // Adds the component T to the root object and registers its destruction (it is destroyed at release while
    // it still exists; the engine's own reset frees it otherwise). Returns the component.
    template <class T>
    static T* AddComponent(Engine::GameObject* root) {
        const std::string name = TypeName(typeid(T));
        ReleaseIfCreated(name);
        T* component = root->AddComponent<T>();
        Add(name, [ref = Engine::Ref<T>(component)] { DestroyComponent(ref.Get()); });
        return component;
    }

    // Registers a manager that the caller created, with the action that releases it.
    static void Add(std::string name, Action release);

    // Registers the reset of a process-wide static; returns true (for a namespace-scope initialiser). A name
    // registered twice keeps its first reset.
    static bool AddReset(std::string name, Action reset);

    // Releases every manager, last created first, then runs every reset. Safe to call again.
    static void ReleaseAll();
    // Runs every reset without releasing managers.
    static void ResetStatics();

    // Names of the managers that exist, in creation order.
    static std::vector<std::string> Managers();
    // Names of the registered resets, in registration order.
    static std::vector<std::string> Resets();

private:
    static std::string TypeName(const std::type_info& type);
    static void ReleaseIfCreated(const std::string& name);
    static void DestroyComponent(Engine::Component* component);
};

}  // namespace App
