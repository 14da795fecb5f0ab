#pragma once
#include <memory>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace Engine {

// The atlases that content refers to (template sprite fields, clip sprite keys, particle sprites), each loaded
// once per run; a failed load is remembered too. Content names a sprite as "<Atlas>/<sprite>", e.g.
// "Play/red_0000" for the sprite red_0000 of "Atlas/Play".
class AtlasCache {
public:
    // The atlas at a resource path ("Atlas/Play"), or nullptr (logged once).
    static std::shared_ptr<Atlas> Get(const std::string& path);
    // The sprite a content reference names, or nullptr; why says what is missing.
    static SpritePtr FindSprite(const std::string& reference, std::string* why = nullptr);
};

}  // namespace Engine
