#pragma once
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

// What a field setter of a template may ask for: the template being built (for log lines) and the objects of
// its tree, found by child path from the template's root.
class TemplateContext {
public:
    TemplateContext(GameObject* root, std::string path) : _root(root), _path(std::move(path)) {}

    // The template's root object.
    GameObject* root() const { return _root; }
    // The template's resource path ("Prefab/Play/Element/ColorView").
    const std::string& path() const { return _path; }
    // The object at a child path below the root: "" or "." is the root itself, "Icon/Num" a grandchild;
    // nullptr when there is none.
    GameObject* Find(std::string_view childPath) const;

private:
    GameObject* _root;
    std::string _path;
};

}  // namespace Engine
