#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// A sprite sheet: one PNG and its frame list (content/Art/README.md describes the format), loaded by resource
// path "Atlas/<Name>" from <content>/Atlas/<Name>.json and the image it names beside it. Frames keep the file's
// order; names are looked up exactly.
class Atlas {
public:
    // The atlas at a resource path ("Atlas/Play"); nullptr (logged) when the frame list or image is missing or
    // malformed. Not cached: callers that look sprites up often keep the atlas (the game's resource manager does).
    static std::shared_ptr<Atlas> Load(const std::string& path);
    // The same from a frame-list file on disk.
    static std::shared_ptr<Atlas> LoadFile(const std::string& jsonPath);

    // The resource path or file it came from.
    const std::string& path() const { return _path; }
    // The sheet.
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    // The sprite of that name; nullptr with an error line when the atlas has none.
    SpritePtr GetSprite(const std::string& name) const;
    // The sprite of that name or nullptr, without a log line.
    SpritePtr FindSprite(const std::string& name) const;
    // Every sprite in frame-list order.
    const std::vector<SpritePtr>& sprites() const { return _sprites; }
    size_t spriteCount() const { return _sprites.size(); }

private:
    static std::shared_ptr<Atlas> Parse(const std::string& origin, const std::string& text, const std::string& dir);
    std::string _path;
    std::shared_ptr<const Texture> _texture;
    std::vector<SpritePtr> _sprites;
    std::map<std::string, size_t> _byName;  // first frame of each name
};

}  // namespace Engine
