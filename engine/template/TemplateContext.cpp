/*
 * Looks up objects by child path, starting at the template's root; a leading "./" is dropped, so
 * "./Icon" and "Icon" are the same.
 */
#include "engine/template/TemplateContext.h"

#include "engine/scene/GameObject.h"

namespace Engine {

GameObject* TemplateContext::Find(std::string_view childPath) const {
    if (!_root) return nullptr;
    if (childPath.empty() || childPath == ".") return _root;
    if (childPath.substr(0, 2) == "./") childPath.remove_prefix(2);
    Transform* found = _root->transform()->Find(childPath);
    return found ? found->gameObject() : nullptr;
}

}  // namespace Engine
