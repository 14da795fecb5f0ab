/*
 * Resolves a sprite in two steps, the atlas by path and then the sprite inside it by name, each
 * step behind its own map. The play, common and background loaders hand their map and atlas path
 * to CachedSprite, which turns to LoadSpriteAtlas only on a miss. Objects, audio clips and text go
 * straight to the engine and are not kept here. The maps are static, so all callers share them
 * until Clear.
 */
#include "framework/resource/ResManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Hooks.h"
#include "engine/platform/Files.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/template/AtlasCache.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "framework/app/Registry.h"
#include "framework/resource/ResDefine.h"

namespace Resource {
namespace {

// Registers Clear for the engine's reset on the first cached load. The flag outlives Clear, so
// later loads do not add the hook again.
void HookReset() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Hooks::AddPermanent(Engine::HookPhase::Reset, 0, [] { ResManager::Clear(); });
}

}  // namespace

Engine::GameObject* ResManager::LoadObject(const std::string& path, Engine::Transform* parent) {
    return Engine::TemplateLoader::Instantiate(path, parent);
}

std::shared_ptr<Engine::AudioClip> ResManager::LoadAudioClip(const std::string& path) {
    return Engine::Audio::LoadClip(path);
}

std::optional<std::string> ResManager::LoadText(const std::string& path) {
    // Turns a missing file into nullopt before the engine loader is asked for it.
    if (!Engine::Files::Exists(Engine::Resources::FullPath(path))) return std::nullopt;
    return Engine::Resources::LoadText(path);
}

std::shared_ptr<Engine::Atlas> ResManager::LoadSpriteAtlas(const std::string& atlas) {
    HookReset();
    auto it = _atlases.find(atlas);
    if (it != _atlases.end()) return it->second;
    auto loaded = Engine::AtlasCache::Get(atlas);  // one texture per atlas for the whole engine
    _atlases.emplace(atlas, loaded);
    return loaded;
}

Engine::SpritePtr ResManager::GetSpriteFromSpriteAtlas(const std::shared_ptr<Engine::Atlas>& atlas,
                                                       const std::string& sprite) {
    return atlas ? atlas->FindSprite(sprite) : nullptr;
}

Engine::SpritePtr ResManager::GetSpriteFromSpriteAtlas(const std::string& atlas, const std::string& sprite) {
    return GetSpriteFromSpriteAtlas(LoadSpriteAtlas(atlas), sprite);
}

// The key is the sprite name alone, so names must be unique within one cache. The backgrounds
// share a cache across six atlases, which works because each has its own sprite name.
Engine::SpritePtr ResManager::CachedSprite(std::map<std::string, Engine::SpritePtr>& cache, const std::string& atlas,
                                           const std::string& spriteName) {
    HookReset();
    auto it = cache.find(spriteName);
    // Tests for the key, not the pointer: a remembered miss returns null here without another
    // atlas search.
    if (it != cache.end()) return it->second;
    Engine::SpritePtr sprite = GetSpriteFromSpriteAtlas(LoadSpriteAtlas(atlas), spriteName);
    cache.emplace(spriteName, sprite);
    return sprite;
}

Engine::SpritePtr ResManager::LoadPlaySprite(const std::string& spriteName) {
    return CachedSprite(_playSprites, std::string(ResDefine::PlayAtlas), spriteName);
}

void ResManager::LoadPlaySprite(Engine::SpriteRenderer* renderer, const std::string& spriteName) {
    // A null renderer skips the lookup as well, so nothing is loaded or cached for it.
    if (renderer) renderer->SetSprite(LoadPlaySprite(spriteName));
}

Engine::SpritePtr ResManager::LoadCommonSprite(const std::string& spriteName) {
    return CachedSprite(_commonSprites, std::string(ResDefine::CommonAtlas), spriteName);
}

void ResManager::LoadCommonSprite(Engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (renderer) renderer->SetSprite(LoadCommonSprite(spriteName));
}

void ResManager::LoadCommonSprite(Engine::Image* image, const std::string& spriteName) {
    if (image) image->SetSprite(LoadCommonSprite(spriteName));
}

Engine::SpritePtr ResManager::LoadBackgroundSprite(int32_t type) {
    const int32_t last = static_cast<int32_t>(ResDefine::BackgroundAtlas.size()) - 1;
    // Type 9 becomes 5 and -1 becomes 0, which keeps the index valid for both six-entry arrays.
    const int32_t index = std::clamp(type, 0, last);
    return CachedSprite(_bgSprites, std::string(ResDefine::BackgroundAtlas[index]),
                        std::string(ResDefine::BackgroundSprite[index]));
}

void ResManager::LoadBackgroundSprite(Engine::SpriteRenderer* renderer, BackgroundType type) {
    if (renderer) renderer->SetSprite(LoadBackgroundSprite(type));
}

void ResManager::LoadBackgroundSprite(Engine::Image* image, BackgroundType type) {
    if (image) image->SetSprite(LoadBackgroundSprite(type));
}

// Empties the sprite maps along with the atlases; otherwise they would go on serving sprites from
// atlases already dropped. An atlas a caller still holds stays alive through its shared pointer.
void ResManager::Clear() {
    _atlases.clear();
    _playSprites.clear();
    _commonSprites.clear();
    _bgSprites.clear();
}

}  // namespace Resource

namespace {
// Back to a fresh process between tests (the composition root runs it at release).
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("ResManager caches", [] { Resource::ResManager::Clear(); });
}  // namespace
