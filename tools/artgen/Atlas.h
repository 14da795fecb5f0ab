#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace ArtGen {

// One named picture of an atlas and how the engine should place it.
struct Sprite {
    std::string Name;
    Canvas Image;
    float PivotX = 0.5f, PivotY = 0.5f;
    float PixelsPerUnit = 100.0f;
    std::optional<std::array<int, 4>> Border;  // nine-slice insets left, top, right, bottom
};

// Packs sprites into one sheet (rows in the given order, so the output is stable) and writes
// <dir>/<name>.png and <dir>/<name>.json (format in content/Art/README.md).
class Atlas {
public:
    Atlas(std::string name, int maxWidth, int padding) : _name(std::move(name)), _maxWidth(maxWidth), _padding(padding) {}

    void Add(Sprite sprite) { _sprites.push_back(std::move(sprite)); }
    const std::vector<Sprite>& Sprites() const { return _sprites; }

    // False (with a message in `error`) when a sprite does not fit or a file cannot be written.
    bool Write(const std::string& dir, std::string& error) const;
    // A look-at copy for people: every sprite in a grid over an opaque background, saved as `path`.
    bool WritePreview(const std::string& path, const Color& background) const;
    // The sprite of that name, or nullptr.
    const Sprite* Find(const std::string& name) const;

private:
    std::string _name;
    int _maxWidth;
    int _padding;
    std::vector<Sprite> _sprites;
};

// Saves a canvas as a PNG file; false when it cannot be written.
bool SaveCanvas(const Canvas& canvas, const std::string& path);

}  // namespace ArtGen
