/*
 * Splits a sprite reference into an atlas path and a sprite name, loads the atlas on first demand
 * and asks it for the sprite. Both lookups share one map, which a Reset hook empties so that later
 * requests load again.
 */
#include "engine/template/AtlasCache.h"

#include <map>

#include "engine/core/Hooks.h"

namespace Engine {
namespace {

std::map<std::string, std::shared_ptr<Atlas>>& Atlases() {
    // The initialiser runs once, so the hook is added once, on first use.
    static std::map<std::string, std::shared_ptr<Atlas>> atlases = [] {
        // Each test starts from the content folder as it is now.
        Hooks::AddPermanent(HookPhase::Reset, 0, [] { Atlases().clear(); });
        return std::map<std::string, std::shared_ptr<Atlas>>{};
    }();
    return atlases;
}

}  // namespace

std::shared_ptr<Atlas> AtlasCache::Get(const std::string& path) {
    auto& atlases = Atlases();
    auto it = atlases.find(path);
    if (it == atlases.end()) it = atlases.emplace(path, Atlas::Load(path)).first;
    return it->second;
}

SpritePtr AtlasCache::FindSprite(const std::string& reference, std::string* why) {
    const size_t slash = reference.find_last_of('/');
    // The last slash splits: "UI/Play/red" means sprite red of "Atlas/UI/Play". "red", "/red" and
    // "Play/" lack a half and are refused.
    if (slash == std::string::npos || slash == 0 || slash + 1 == reference.size()) {
        if (why) *why = "a sprite is named \"<Atlas>/<sprite>\", got \"" + reference + "\"";
        return nullptr;
    }
    const std::string path = "Atlas/" + reference.substr(0, slash);
    const std::string name = reference.substr(slash + 1);
    auto atlas = Get(path);
    if (!atlas) {
        if (why) *why = "no atlas " + path;
        return nullptr;
    }
    SpritePtr sprite = atlas->FindSprite(name);
    if (!sprite && why) *why = path + " has no sprite '" + name + "'";
    return sprite;
}

}  // namespace Engine
