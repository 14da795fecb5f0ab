#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class GameObject;
class Transform;

// Builds scene objects from templates: JSON node trees at resource paths ("Prefab/Play/Element/ColorView" is
// the file Prefab/Play/Element/ColorView.json of the content folder). A node:
//
//   {"name": "ColorView", "active": true,
//    "transform": {"position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1]},   (or a registered kind: "rect")
//    "components": [{"type": "ColorView", "enabled": true, "_render": {"ref": "Sprite"}, "_speed": 2}],
//    "children": [{"name": "Sprite", ...}, {"template": "Prefab/Play/Element/Shadow", "name": "Shadow"}]}
//
// A component entry holds "type", optional "enabled" and its fields by name (ComponentRegistry, FieldBinder).
// A child with "template" is an instance of that template; its "name", "transform" and "active" replace the
// instance's own. Every field is set and every reference resolved before the first Awake: the tree is built
// inactive and activated at the end. A missing template, unknown component type, unknown field, bad value
// or unresolved reference logs an error naming the template's path and the field, and the whole instance is
// dropped (nullptr).
class TemplateLoader {
public:
    using Json = nlohmann::json;

    // A new instance of the template at path under parent (nullptr: a scene root), positioned locally; nullptr
    // on any failure.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    // The same from a template given as JSON; label names it in log lines.
    static GameObject* InstantiateJson(const Json& node, const std::string& label, Transform* parent = nullptr);
    // True when a template file exists at path.
    static bool Exists(const std::string& path);
    // The parsed template at path (cached; also the failure), or nullptr when missing or malformed.
    static std::shared_ptr<const Json> Load(const std::string& path);
    // Forgets the parsed templates (tests that write template files).
    static void ClearCache();
};

}  // namespace Engine
