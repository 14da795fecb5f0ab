#pragma once
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/template/EventArgs.h"
#include "engine/template/TemplateContext.h"

namespace Engine {

class Component;
class GameObject;

// What the template loader and the animation events know of one registered component type: how to add it to
// an object, its serialisable fields (values and references) and its methods callable by name.
struct ComponentType {
    using Json = nlohmann::json;
    // Applies a template value to the field of a component; on failure says why in error.
    using FieldSetter = std::function<bool(Component&, const Json&, const TemplateContext&, std::string& error)>;
    // Calls the method with the event's argument.
    using MethodCall = std::function<void(Component&, const EventArgs&)>;

    struct Field {
        std::string Name;
        FieldSetter Set;
    };
    struct Method {
        std::string Name;
        MethodCall Call;
    };

    std::string Name;
    std::type_index Type = typeid(void);
    // Adds a new component of the type to the object.
    std::function<Component*(GameObject&)> Add;
    // In declaration order (a derived type's own fields come after those it inherits).
    std::vector<Field> Fields;
    std::vector<Method> Methods;

    // The field or method of that name, or nullptr.
    const Field* FindField(const std::string& name) const {
        for (const auto& f : Fields)
            if (f.Name == name) return &f;
        return nullptr;
    }
    const Method* FindMethod(const std::string& name) const {
        for (const auto& m : Methods)
            if (m.Name == name) return &m;
        return nullptr;
    }
};

// The registered name of a component type, or a readable stand-in when it was never registered (log lines).
std::string ComponentTypeName(std::type_index type);
// The descriptor of a registered type, or nullptr (ComponentRegistry::Find).
const ComponentType* FindComponentType(std::type_index type);

}  // namespace Engine
