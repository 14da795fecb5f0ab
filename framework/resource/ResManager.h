#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "framework/resource/BackgroundType.h"

namespace Engine {
class GameObject;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Resource {

// Loads resources by path and serves sprites by name: atlases are loaded once, play and common sprites and
// the board backgrounds are cached by name (a miss is cached too). Main thread only; the caches last for the
// run (Engine::Reset empties them, so each test starts from its own content).
class ResManager {
public:
    // The resource of type T at path, or nothing when it does not exist:
    //   Engine::GameObject     → a new instance of the template under parent (GameObject*)
    //   Engine::AudioClip      → the clip (shared_ptr)
    //   Engine::AnimationClip  → the clip (shared_ptr to const)
    //   Engine::Atlas          → the atlas (shared_ptr; LoadSpriteAtlas caches it)
    //   std::string            → the file's text (optional)
    template <class T>
    static auto Load(const std::string& path, Engine::Transform* parent = nullptr) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return LoadObject(path, parent);
        } else if constexpr (std::is_same_v<T, Engine::AudioClip>) {
            return LoadAudioClip(path);
        } else if constexpr (std::is_same_v<T, Engine::AnimationClip>) {
            return Engine::AnimationClip::Load(path);
        } else if constexpr (std::is_same_v<T, Engine::Atlas>) {
            return LoadSpriteAtlas(path);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return LoadText(path);
        } else {
            static_assert(sizeof(T) == 0, "ResManager::Load has no loader for this type");
        }
    }

    // The atlas at that path, loaded once (a failed load is remembered as none and not retried).
    static std::shared_ptr<Engine::Atlas> LoadSpriteAtlas(const std::string& atlas);
    // The sprite of that name in the atlas, or none when the atlas is none or lacks it.
    static Engine::SpritePtr GetSpriteFromSpriteAtlas(const std::shared_ptr<Engine::Atlas>& atlas,
                                                      const std::string& sprite);
    // The same by the atlas's resource path ("Atlas/Store"), loading and caching the atlas on first use.
    static Engine::SpritePtr GetSpriteFromSpriteAtlas(const std::string& atlas, const std::string& sprite);
    // No atlas: none (keeps a literal nullptr unambiguous between the two above).
    static Engine::SpritePtr GetSpriteFromSpriteAtlas(std::nullptr_t, const std::string&) { return nullptr; }
    // A sprite of "Atlas/Play", cached by name (none too); the overload sets it on the renderer.
    static Engine::SpritePtr LoadPlaySprite(const std::string& spriteName);
    static void LoadPlaySprite(Engine::SpriteRenderer* renderer, const std::string& spriteName);
    // A sprite of "Atlas/Common", cached by name (none too); the overloads set it on the renderer or image.
    static Engine::SpritePtr LoadCommonSprite(const std::string& spriteName);
    static void LoadCommonSprite(Engine::SpriteRenderer* renderer, const std::string& spriteName);
    static void LoadCommonSprite(Engine::Image* image, const std::string& spriteName);
    // The board background of that type (clamped to the six backgrounds), cached by sprite name; the overloads
    // set it on the renderer or image.
    static Engine::SpritePtr LoadBackgroundSprite(int32_t type);
    static Engine::SpritePtr LoadBackgroundSprite(BackgroundType type) {
        return LoadBackgroundSprite(static_cast<int32_t>(type));
    }
    static void LoadBackgroundSprite(Engine::SpriteRenderer* renderer, BackgroundType type);
    static void LoadBackgroundSprite(Engine::Image* image, BackgroundType type);

    // Empties every cache (Engine::Reset does it).
    static void Clear();

private:
    static Engine::GameObject* LoadObject(const std::string& path, Engine::Transform* parent);
    static std::shared_ptr<Engine::AudioClip> LoadAudioClip(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    static Engine::SpritePtr CachedSprite(std::map<std::string, Engine::SpritePtr>& cache, const std::string& atlas,
                                          const std::string& spriteName);

    static inline std::map<std::string, std::shared_ptr<Engine::Atlas>> _atlases;
    static inline std::map<std::string, Engine::SpritePtr> _playSprites;
    static inline std::map<std::string, Engine::SpritePtr> _commonSprites;
    static inline std::map<std::string, Engine::SpritePtr> _bgSprites;
};

}  // namespace Resource
