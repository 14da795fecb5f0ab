/*
 * Keeps component descriptors findable by name and by C++ type, and sends named calls to an
 * object's components. Registration ends in Add, which files one owned descriptor under both keys;
 * Find and SendMessage only read it. Adding a component type, or looking up a type or transform
 * kind, first brings in the engine's own. Transform kinds sit in a map apart from the component
 * types.
 */
#include "engine/template/ComponentRegistry.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/template/EngineComponents.h"

namespace Engine {
namespace {

// types owns the descriptors and the two maps beside it hold plain pointers to them, so a
// descriptor must enter and leave all three together.
struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;  // stable addresses
    std::map<std::string, ComponentType*> byName;
    std::map<std::type_index, ComponentType*> byType;
    std::map<std::string, ComponentRegistry::TransformKind> transformKinds;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

// The engine's own components, registered once on first use (re-entrant calls see the flag already set).
void EnsureEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    EngineComponents::RegisterAll();
}

}  // namespace

void ComponentRegistry::Add(ComponentType type) {
    // Engine types go in first, so a game type that reuses an engine name is the one refused.
    EnsureEngineComponents();
    Registry& r = Reg();
    auto byName = r.byName.find(type.Name);
    if (byName != r.byName.end()) {
        // Overwriting in place keeps descriptor pointers from Find valid, but pointers to its
        // fields or methods do not survive, since those vectors are replaced.
        if (byName->second->Type != type.Type) {
            Log::Error("[ComponentRegistry] '" + type.Name + "' is already registered for another type; kept the first");
            return;
        }
        *byName->second = std::move(type);  // the same type again: the newer description wins
        return;
    }
    if (r.byType.count(type.Type)) {
        Log::Error("[ComponentRegistry] the type of '" + type.Name + "' is already registered as '" +
                   r.byType[type.Type]->Name + "'");
        return;
    }
    r.types.push_back(std::make_unique<ComponentType>(std::move(type)));
    // type has been moved from by now, so the keys are read through the stored descriptor.
    ComponentType* added = r.types.back().get();
    r.byName[added->Name] = added;
    r.byType[added->Type] = added;
}

const ComponentType* ComponentRegistry::Find(const std::string& typeName) {
    EnsureEngineComponents();
    auto it = Reg().byName.find(typeName);
    return it == Reg().byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    EnsureEngineComponents();
    auto it = Reg().byType.find(type);
    return it == Reg().byType.end() ? nullptr : it->second;
}

void ComponentRegistry::Unregister(const std::string& typeName) {
    Registry& r = Reg();
    auto it = r.byName.find(typeName);
    if (it == r.byName.end()) return;
    ComponentType* type = it->second;
    // The map entries go first: the descriptor still supplies a key here, and the vector erase
    // below frees it.
    r.byType.erase(type->Type);
    r.byName.erase(it);
    for (auto t = r.types.begin(); t != r.types.end(); ++t) {
        if (t->get() == type) {
            r.types.erase(t);
            break;
        }
    }
}

void ComponentRegistry::RegisterTransformKind(const std::string& key, TransformKind kind) {
    // Unlike Add, a repeated key replaces the earlier kind without a log line.
    Reg().transformKinds[key] = std::move(kind);
}

const ComponentRegistry::TransformKind* ComponentRegistry::FindTransformKind(const std::string& key) {
    EnsureEngineComponents();  // the engine's own kinds ("rect") come with its components
    auto it = Reg().transformKinds.find(key);
    return it == Reg().transformKinds.end() ? nullptr : &it->second;
}

int ComponentRegistry::SendMessage(GameObject& object, const std::string& method, const EventArgs& args) {
    Ref<GameObject> alive = &object;
    // Collect first: a method may add or remove components.
    std::vector<std::pair<Ref<Component>, const ComponentType::Method*>> calls;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        // Looks up the exact dynamic type: a subclass that is not registered is skipped even when
        // its registered base declares the method.
        const ComponentType* type = Find(typeid(*c));
        if (!type) continue;
        if (const ComponentType::Method* m = type->FindMethod(method)) calls.emplace_back(c, m);
    }
    int called = 0;
    for (auto& [component, m] : calls) {
        // If the first of three methods destroys the object, the result is 1. A component that an
        // earlier call removed is skipped and not counted.
        if (!alive || alive->IsDestroying()) break;
        Component* c = component.Get();
        if (!c || c->IsDestroying()) continue;
        m->Call(*c, args);
        ++called;
    }
    return called;
}

std::string ComponentTypeName(std::type_index type) {
    if (const ComponentType* t = ComponentRegistry::Find(type)) return t->Name;
    return std::string("component of type ") + type.name();
}

const ComponentType* FindComponentType(std::type_index type) { return ComponentRegistry::Find(type); }

}  // namespace Engine
