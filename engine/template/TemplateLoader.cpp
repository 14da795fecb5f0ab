/*
 * Builds object trees from JSON templates in two passes. BuildNode first creates the objects and
 * components from the root down and queues each component in Build::pending; ApplyFields then sets
 * their fields, when every object a field may refer to exists. A nested template runs through
 * BuildTemplate with a Build of its own and is finished before the outer tree goes on. Errors are
 * logged and mark the Build as failed, and Finish either destroys the failed tree or gives the
 * root its active flag. Documents come from a shared cache and must outlive the build, because the
 * queue points into them.
 */
#include "engine/template/TemplateLoader.h"

#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/core/Hooks.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/JsonRead.h"
#include "engine/template/TemplateContext.h"

namespace Engine {
namespace {

// Depth starts at 0 and grows by one for each template inside a template, so depth 16 is still
// built and 17 is refused. Child nodes do not count.
constexpr int MaxNesting = 16;  // templates holding templates; deeper is taken for a cycle

// Documents by template path, without ".json". A null entry records a load that failed. Shared
// ownership lets a running build keep its document even if the cache is cleared meanwhile.
std::map<std::string, std::shared_ptr<const nlohmann::json>>& Cache() {
    static std::map<std::string, std::shared_ptr<const nlohmann::json>> cache;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;  // each test starts from the files as they are now
        Hooks::AddPermanent(HookPhase::Reset, 0, [] { Cache().clear(); });
    }
    return cache;
}

std::string FilePath(const std::string& path) { return path + ".json"; }

// "Prefab/Play/ColorView" gives "ColorView"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One template being built: its components wait for their fields until the whole tree exists.
struct Build {
    // Starts each log line and supplies the name of a root node that has none.
    std::string label;
    // Stays null while the nodes are built and is set just before the fields are applied.
    GameObject* root = nullptr;
    struct Pending {
        Component* component;
        const ComponentType* type;
        // Points into the JSON document, which must stay alive and unchanged until ApplyFields is
        // done.
        const nlohmann::json* node;
    };
    std::vector<Pending> pending;
    // Never reset. Many steps carry on after an error so that one run reports several, and this
    // flag still makes the build fail in the end.
    bool failed = false;

    void Fail(const std::string& where, const std::string& why) {
        Log::Error("[Template] " + label + ": " + where + ": " + why);
        failed = true;
    }
};

// Declared ahead because BuildTemplate and BuildNode call each other.
bool BuildNode(const nlohmann::json& node, Transform* parent, Build& build, const std::string& nodePath, int depth,
               GameObject*& made);

// Parts that are absent keep their present values, which lets an instance node override only the
// position of its template, for example. The result covers the whole build so far, so an earlier
// bad "name" or "active" also makes it false and stops the node here.
bool ApplyTransform(const nlohmann::json& node, GameObject& object, Build& build, const std::string& where) {
    if (node.contains("transform")) {
        const auto& t = node["transform"];
        if (!t.is_object()) {
            build.Fail(where, "\"transform\" must be an object");
            return false;
        }
        std::string err;
        Transform* tr = object.transform();
        if (t.contains("position")) {
            Vector3 v;
            if (!JsonRead::Vec3(t["position"], v, err)) build.Fail(where + ".transform.position", err);
            else tr->SetLocalPosition(v);
        }
        if (t.contains("rotation")) {
            float r = 0;
            if (!JsonRead::Float(t["rotation"], r, err)) build.Fail(where + ".transform.rotation", err);
            else tr->SetLocalRotation(r);
        }
        if (t.contains("scale")) {
            Vector3 v;
            float s = 0;
            // A single number scales all axes alike: 2 gives {2, 2, 2}.
            if (t["scale"].is_number()) {
                if (!JsonRead::Float(t["scale"], s, err)) build.Fail(where + ".transform.scale", err);
                else tr->SetLocalScale({s, s, s});
            } else if (!JsonRead::Vec3(t["scale"], v, err)) {
                build.Fail(where + ".transform.scale", err);
            } else {
                // Vec3 fills a missing z with 0, which as a scale would flatten the object, so [2,
                // 3] becomes {2, 3, 1}.
                if (t["scale"].size() == 2) v.z = 1.0f;
                tr->SetLocalScale(v);
            }
        }
    }
    return !build.failed;
}

// Creates the object of a node with the transform kind it names.
GameObject* CreateObject(const nlohmann::json& node, const std::string& name, Transform* parent, Build& build,
                         const std::string& where, std::string& kindKey) {
    // Left empty for a plain object; otherwise it tells the caller which key holds the settings
    // for the transform kind.
    kindKey.clear();
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (it.key() == "transform" || it.key() == "name" || it.key() == "active" || it.key() == "components" ||
            it.key() == "children" || it.key() == "template")
            continue;
        if (ComponentRegistry::FindTransformKind(it.key())) {
            kindKey = it.key();
            break;
        }
        // Refused before anything is created, so there is no object to clean up.
        build.Fail(where, "unknown key \"" + it.key() + "\"");
        return nullptr;
    }
    if (!kindKey.empty()) return ComponentRegistry::FindTransformKind(kindKey)->Create(name, parent);
    return GameObject::Create(name, parent);
}

// A bad entry is logged and skipped, so the rest of the list is still checked before the build
// stops.
bool BuildComponents(const nlohmann::json& node, GameObject& object, Build& build, const std::string& where) {
    if (!node.contains("components")) return true;
    const auto& list = node["components"];
    if (!list.is_array()) {
        build.Fail(where, "\"components\" must be a list");
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            build.Fail(where + " component " + std::to_string(i), "needs a \"type\"");
            continue;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) {
            build.Fail(where + " component " + std::to_string(i), "unknown component type '" + typeName + "'");
            continue;
        }
        Component* component = type->Add(object);
        if (entry.contains("enabled")) {
            bool enabled = true;
            std::string err;
            if (!JsonRead::Bool(entry["enabled"], enabled, err)) build.Fail(where + "." + typeName + ".enabled", err);
            else component->SetEnabled(enabled);
        }
        // Only "enabled" is handled at once. The other fields wait, since they may refer to
        // objects further down the tree that do not exist yet.
        build.pending.push_back({component, type, &entry});
    }
    return !build.failed;
}

// Runs in the order of creation, a node's components before those of its children. All fields are
// tried even after one fails.
bool ApplyFields(Build& build) {
    TemplateContext context(build.root, build.label);
    for (const auto& p : build.pending) {
        for (auto it = p.node->begin(); it != p.node->end(); ++it) {
            // Both keys were used up by BuildComponents and would otherwise be reported as unknown
            // fields.
            if (it.key() == "type" || it.key() == "enabled") continue;
            const std::string field = p.component->gameObject()->name() + "." + p.type->Name + "." + it.key();
            const ComponentType::Field* f = p.type->FindField(it.key());
            if (!f) {
                build.Fail("field '" + it.key() + "' (" + field + ")", "unknown field of " + p.type->Name);
                continue;
            }
            std::string err;
            bool ok = false;
            // An exception from a setter, such as a JSON type error, becomes an ordinary field
            // error instead of leaving a half-built tree behind.
            try {
                ok = f->Set(*p.component, it.value(), context, err);
            } catch (const std::exception& e) {
                err = e.what();
            }
            if (!ok) build.Fail("field '" + it.key() + "' (" + field + ")", err);
        }
    }
    return !build.failed;
}

// Builds an instance of the template at path as the object `made` under parent, with its own reference scope.
bool BuildTemplate(const std::string& path, const nlohmann::json& node, Transform* parent, int depth,
                   GameObject*& made, const std::string& parentLabel) {
    made = nullptr;
    if (depth > MaxNesting) {
        Log::Error("[Template] " + parentLabel + ": templates nested deeper than " + std::to_string(MaxNesting) +
                   " (a template holding itself?) at '" + path + "'");
        return false;
    }
    // A fresh Build keeps the references of a nested template relative to its own root and its
    // errors under its own label.
    Build build;
    build.label = path;
    GameObject* object = nullptr;
    bool ok = BuildNode(node, parent, build, "", depth, object);
    if (object) {
        build.root = object;
        // Skipped when the tree is incomplete, as references could then fail merely because their
        // target was not built.
        if (ok) ok = ApplyFields(build);
    }
    // Handed out on failure too, so that the caller can destroy the partial tree.
    made = object;
    return ok && !build.failed;
}

// An empty nodePath stands for the template's root. On failure, made may hold a partly built
// object.
bool BuildNode(const nlohmann::json& node, Transform* parent, Build& build, const std::string& nodePath, int depth,
               GameObject*& made) {
    made = nullptr;
    const std::string where = nodePath.empty() ? "root" : "'" + nodePath + "'";
    if (!node.is_object()) {
        build.Fail(where, "a node must be an object");
        return false;
    }
    std::string name;
    if (node.contains("name")) {
        std::string err;
        if (!JsonRead::String(node["name"], name, err)) build.Fail(where + ".name", err);
    } else if (nodePath.empty()) {
        name = LastSegment(build.label);
    } else {
        name = "GameObject";
    }
    bool active = true;
    if (node.contains("active")) {
        std::string err;
        if (!JsonRead::Bool(node["active"], active, err)) build.Fail(where + ".active", err);
    }

    GameObject* object = nullptr;
    if (node.contains("template")) {
        // An instance of another template, with this node's name, transform and active flag over its own.
        std::string nested;
        std::string err;
        // An instance node only names, places and switches its instance; anything else would be silently lost.
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "template" || it.key() == "name" || it.key() == "transform" || it.key() == "active" ||
                it.key() == "components" || it.key() == "children")
                continue;
            build.Fail(where, "unknown key \"" + it.key() + "\" on a template instance");
            return false;
        }
        if (!JsonRead::String(node["template"], nested, err)) {
            build.Fail(where + ".template", err);
            return false;
        }
        // Held in a local so that the nested document lives until its build has finished.
        auto doc = TemplateLoader::Load(nested);
        if (!doc) {
            build.Fail(where, "template '" + nested + "' is missing or malformed");
            return false;
        }
        if (!BuildTemplate(nested, *doc, parent, depth + 1, object, build.label)) {
            // made is still null at this point, so the callers would not learn of this object; it
            // has to be destroyed here.
            if (object) Scene::Destroy(object);
            build.Fail(where, "template '" + nested + "' failed");
            return false;
        }
        if (node.contains("name")) object->SetName(name);
        // The nested build left its root switched off, so the flag is taken from the nested
        // document when this node gives none. A missing flag means on.
        if (!node.contains("active")) active = !doc->contains("active") || !(*doc)["active"].is_boolean() ||
                                               (*doc)["active"].get<bool>();
    } else {
        std::string kindKey;
        object = CreateObject(node, name, parent, build, where, kindKey);
        if (!object) return false;
        if (!kindKey.empty()) {
            std::string err;
            // Applied before "transform", so position, rotation and scale given there are set
            // last.
            if (!ComponentRegistry::FindTransformKind(kindKey)->Apply(*object->transform(), node[kindKey], err))
                build.Fail(where + "." + kindKey, err);
        }
    }
    // Set before the steps that can still fail, so the object reaches the cleanup.
    made = object;
    if (nodePath.empty()) object->SetActive(false);  // the root stays off until every field is set
    else object->SetActive(active);
    if (!ApplyTransform(node, *object, build, where)) return false;
    if (node.contains("template")) {
        // The key check above lets these two through, so that they get this clearer message.
        if (node.contains("components") || node.contains("children"))
            build.Fail(where, "a template instance takes no \"components\" or \"children\" of its own");
        return !build.failed;
    }
    if (!BuildComponents(node, *object, build, where)) return false;
    if (node.contains("children")) {
        const auto& children = node["children"];
        if (!children.is_array()) {
            build.Fail(where, "\"children\" must be a list");
            return false;
        }
        for (const auto& child : children) {
            // Read here only to form the path for messages, such as 'Icon/Num'; the child's own
            // BuildNode call checks the name.
            std::string childName = child.is_object() && child.contains("name") && child["name"].is_string()
                                        ? child["name"].get<std::string>()
                                        : "GameObject";
            GameObject* made_child = nullptr;
            const std::string childPath = nodePath.empty() ? childName : nodePath + "/" + childName;
            // depth is passed on unchanged because it counts templates, not tree levels. A failed
            // child already hangs below this object, so cleanup is left to whoever holds the top
            // one.
            if (!BuildNode(child, object->transform(), build, childPath, depth, made_child)) return false;
        }
    }
    return !build.failed;
}

// Switching the root on is the last step, so the tree does not become active with fields still
// unset.
GameObject* Finish(bool ok, GameObject* object, const nlohmann::json& node) {
    if (!ok) {
        if (object) Scene::Destroy(object);
        return nullptr;
    }
    bool active = !node.contains("active") || !node["active"].is_boolean() || node["active"].get<bool>();
    object->SetActive(active);
    return object;
}

}  // namespace

// The label serves both as log prefix and as the root's fallback name. node is only read during
// the call.
GameObject* TemplateLoader::InstantiateJson(const Json& node, const std::string& label, Transform* parent) {
    GameObject* object = nullptr;
    bool ok = BuildTemplate(label, node, parent, 0, object, label);
    if (!ok) Log::Error("[Template] " + label + ": not instantiated");
    return Finish(ok, object, node);
}

GameObject* TemplateLoader::Instantiate(const std::string& path, Transform* parent) {
    auto doc = Load(path);
    if (!doc) {
        Log::Error("[Template] " + path + ": no such template");
        return nullptr;
    }
    return InstantiateJson(*doc, path, parent);
}

// Asks the file system each time, not the cache.
bool TemplateLoader::Exists(const std::string& path) { return Files::Exists(Resources::FullPath(FilePath(path))); }

// Returns null for a missing, unreadable or malformed template.
std::shared_ptr<const nlohmann::json> TemplateLoader::Load(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    // A remembered failure is returned as well, so a file added later is noticed only after the
    // cache has been cleared.
    if (it != cache.end()) return it->second;
    std::shared_ptr<const nlohmann::json> doc;
    if (Exists(path)) {
        auto text = Resources::LoadText(FilePath(path));
        if (text) {
            try {
                doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
            } catch (const std::exception& e) {
                Log::Error("[Template] " + path + ": malformed JSON: " + e.what());
            }
        }
    }
    // Stored even when null, which keeps a broken template from being read and logged on each use.
    cache[path] = doc;
    return doc;
}

void TemplateLoader::ClearCache() { Cache().clear(); }

}  // namespace Engine
