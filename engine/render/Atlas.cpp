/*
 * Turns a JSON frame list and the image beside it into sprites that share one texture. Load maps a
 * resource path to a file name and hands over to LoadFile, which reads the text and passes it with
 * the file's folder to Parse, where the checking and building happen. A fault in the document or
 * its image gives nullptr, while a fault in one frame costs just that frame. Lookups by name go
 * through a map of indices into the sprite list, so the two must grow together.
 */
#include "engine/render/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/template/JsonRead.h"

namespace Engine {

std::shared_ptr<Atlas> Atlas::Load(const std::string& path) {
    const std::string full = Resources::FullPath(path + ".json");
    auto atlas = LoadFile(full);
    // LoadFile has set _path to the file's path; the resource path replaces it, so GetSprite's
    // error line names what the caller asked for.
    if (atlas) atlas->_path = path;
    return atlas;
}

std::shared_ptr<Atlas> Atlas::LoadFile(const std::string& jsonPath) {
    auto text = Files::Read(jsonPath);
    if (!text) {
        Log::Error("[Atlas] Cannot read the frame list \"" + jsonPath + "\"");
        return nullptr;
    }
    // The image is looked for in the frame list's folder: "a/b/Play.json" gives "a/b", and a bare
    // file name gives ".".
    const size_t slash = jsonPath.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : jsonPath.substr(0, slash);
    auto atlas = Parse(jsonPath, *text, dir);
    if (atlas) atlas->_path = jsonPath;
    return atlas;
}

// `origin` serves the log lines only; `dir` is the folder the image name is joined to.
std::shared_ptr<Atlas> Atlas::Parse(const std::string& origin, const std::string& text, const std::string& dir) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[Atlas] \"" + origin + "\" is not valid JSON: " + e.what());
        return nullptr;
    }
    // The order of these tests matters: operator[] on a non-object throws, and on a missing key of
    // this non-const document it would insert a null.
    if (!doc.is_object() || !doc.contains("image") || !doc["image"].is_string() || !doc.contains("frames") ||
        !doc["frames"].is_array()) {
        Log::Error("[Atlas] \"" + origin + "\" needs an \"image\" name and a \"frames\" list");
        return nullptr;
    }
    const std::string image = doc["image"].get<std::string>();
    if (image.empty() || image.find('/') != std::string::npos || image.find("..") != std::string::npos) {
        // The sheet lives beside its frame list; anything else is a broken or hostile file.
        Log::Error("[Atlas] \"" + origin + "\" names the image \"" + image + "\" outside its folder");
        return nullptr;
    }
    auto texture = Texture::LoadFile(dir + "/" + image, FilterMode::Bilinear);
    if (!texture) return nullptr;

    auto atlas = std::make_shared<Atlas>();
    atlas->_texture = texture;
    // Counts every entry of the file, skipped ones included, so a logged number is the position in
    // the file from 0 and not the place in _sprites.
    size_t index = 0;
    for (const auto& f : doc["frames"]) {
        // Every number is range-checked before use: a float cast from 1e300 or a NaN in a rectangle would
        // pass the bounds test below.
        std::string name, error, field;
        float x = 0, y = 0, w = 0, h = 0, pivotX = 0.5f, pivotY = 0.5f, ppu = 100.0f;
        SpriteBorder border;
        // An absent optional key returns true and leaves `out` at its default. On failure `field`
        // and `error` keep the key and the reason for the log line below.
        auto number = [&](const char* key, float& out, bool required) {
            if (!f.contains(key)) {
                if (required) {
                    field = key;
                    error = "missing";
                }
                return !required;
            }
            if (JsonRead::Float(f[key], out, error)) return true;
            field = key;
            return false;
        };
        // contains must come before f["name"], because operator[] on a const object needs the key
        // to exist. The && chain stops at the first failure, so that is the one reported.
        bool ok = f.is_object() && f.contains("name") && JsonRead::String(f["name"], name, error);
        if (!ok) field = "name";
        ok = ok && number("x", x, true) && number("y", y, true) && number("w", w, true) && number("h", h, true) &&
             number("pivotX", pivotX, false) && number("pivotY", pivotY, false) &&
             number("pixelsPerUnit", ppu, false);
        // The border is taken whole or not at all: the four numbers are read into v first, and one
        // bad number rejects the frame.
        if (ok && f.contains("border")) {
            const auto& b = f["border"];
            float v[4] = {0, 0, 0, 0};
            ok = b.is_array() && b.size() == 4;
            for (size_t i = 0; ok && i < 4; ++i) ok = JsonRead::Float(b[i], v[i], error);
            if (ok) border = {v[0], v[1], v[2], v[3]};
            else field = "border";
        }
        if (ok && ppu <= 0) {
            field = "pixelsPerUnit";
            error = "must be positive";
            ok = false;
        }
        if (!ok) {
            Log::Error("[Atlas] \"" + origin + "\": frame " + std::to_string(index) + " is malformed (\"" + field +
                       "\": " + (error.empty() ? std::string("not a frame object") : error) + "); skipped");
            ++index;
            continue;
        }
        const Rect rect(x, y, w, h);
        const Vector2 pivot(pivotX, pivotY);
        // Touching the far edge is allowed: on a sheet 256 wide, x = 192 with w = 64 ends at 256
        // and passes, while x = 193 is refused.
        if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
            rect.xMax() > static_cast<float>(texture->width()) || rect.yMax() > static_cast<float>(texture->height())) {
            Log::Error("[Atlas] \"" + origin + "\": frame \"" + name + "\" lies outside the sheet; skipped");
            ++index;
            continue;
        }
        // The size is read before push_back, so it is the index the new sprite is about to get.
        // emplace leaves an existing name alone, so a later frame of the same name is reachable
        // through sprites() only.
        atlas->_byName.emplace(name, atlas->_sprites.size());
        atlas->_sprites.push_back(Sprite::Create(texture, rect, pivot, ppu, border, name));
        ++index;
    }
    return atlas;
}

SpritePtr Atlas::FindSprite(const std::string& name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : _sprites[it->second];
}

SpritePtr Atlas::GetSprite(const std::string& name) const {
    SpritePtr s = FindSprite(name);
    if (!s) Log::Error("[Atlas] \"" + _path + "\" has no sprite \"" + name + "\"");
    return s;
}

}  // namespace Engine
