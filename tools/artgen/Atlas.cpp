/*
 * Packs the added sprites into one sheet and writes it as a PNG with a JSON description; it can
 * also draw them as a grid for viewing. Write first settles a place for each sprite, which fixes
 * the sheet size, then copies pixels and edge borders, and saves the image before the JSON. The
 * places list runs parallel to _sprites, so index i means the same sprite in both loops. Pixels
 * leave a Canvas through Get8, which turns them into the straight 8-bit RGBA the SDL surface
 * holds.
 */
#include "tools/artgen/Atlas.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"

namespace ArtGen {

namespace {
struct Place {
    int X, Y;
};
}  // namespace

bool Atlas::Write(const std::string& dir, std::string& error) const {
    // Shelf packing in recipe order.
    std::vector<Place> places;
    int x = _padding, y = _padding, rowH = 0, width = 0;
    for (const auto& s : _sprites) {
        int w = s.Image.Width(), h = s.Image.Height();
        // A sprite needs padding on both sides even when alone in a row, so this test guarantees
        // that the wrap below makes enough room.
        if (w + 2 * _padding > _maxWidth) {
            error = "sprite " + s.Name + " is wider than the sheet";
            return false;
        }
        // With padding 2 and width 64, a 30x10 sprite goes to (2, 2) and moves x to 34. A second
        // one, 30x20, would need 34 + 30 + 2 = 66, so it starts a new row at (2, 14).
        if (x + w + _padding > _maxWidth) {
            x = _padding;
            y += rowH + _padding;
            rowH = 0;
        }
        places.push_back({x, y});
        x += w + _padding;
        rowH = std::max(rowH, h);
        // x already includes the padding to the right of the sprite, so the widest row brings its
        // own margin.
        width = std::max(width, x);
    }
    int height = y + rowH + _padding;
    // Round up to a multiple of 4: friendlier to texture uploads, costs nothing.
    width = (width + 3) / 4 * 4;
    // A height of 37 becomes 40, while 36 stays 36.
    height = (height + 3) / 4 * 4;

    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) {
        error = std::string("cannot create surface: ") + SDL_GetError();
        return false;
    }
    SDL_memset(sheet->pixels, 0, static_cast<size_t>(sheet->pitch) * height);
    auto* pixels = static_cast<uint8_t*>(sheet->pixels);
    for (size_t i = 0; i < _sprites.size(); ++i) {
        const Canvas& img = _sprites[i].Image;
        // Each sprite's edge pixels are repeated into its padding, so filtering at the frame's border
        // samples the sprite itself (tiles of one block then meet without seams).
        for (int py = -_padding; py < img.Height() + _padding; ++py) {
            for (int px = -_padding; px < img.Width() + _padding; ++px) {
                // Clamping maps every padding position to the nearest edge pixel: px = -2 reads
                // column 0, and px = w + 1 reads column w - 1.
                int sx = std::clamp(px, 0, img.Width() - 1), sy = std::clamp(py, 0, img.Height() - 1);
                int dx = places[i].X + px, dy = places[i].Y + py;
                if (dx < 0 || dy < 0 || dx >= width || dy >= height) continue;
                // Rows are stepped by pitch, not width * 4, because SDL may pad the end of a row.
                img.Get8(sx, sy, pixels + static_cast<size_t>(dy) * sheet->pitch + static_cast<size_t>(dx) * 4);
            }
        }
    }
    if (!Engine::Files::CreateDirectories(dir)) {
        SDL_FreeSurface(sheet);
        error = "cannot create " + dir;
        return false;
    }
    const std::string png = dir + "/" + _name + ".png";
    int saved = IMG_SavePNG(sheet, png.c_str());
    // Freed before the result is checked, so both outcomes release the surface.
    SDL_FreeSurface(sheet);
    if (saved != 0) {
        error = "cannot write " + png + ": " + IMG_GetError();
        return false;
    }

    // The ordered variant keeps keys in insertion order, so the same sprites give the same text.
    nlohmann::ordered_json doc;
    doc["image"] = _name + ".png";
    doc["width"] = width;
    doc["height"] = height;
    doc["frames"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < _sprites.size(); ++i) {
        const Sprite& s = _sprites[i];
        nlohmann::ordered_json f;
        f["name"] = s.Name;
        // The position is that of the sprite's own top-left pixel; the padding lies outside the
        // frame.
        f["x"] = places[i].X;
        f["y"] = places[i].Y;
        f["w"] = s.Image.Width();
        f["h"] = s.Image.Height();
        f["pivotX"] = s.PivotX;
        f["pivotY"] = s.PivotY;
        f["pixelsPerUnit"] = s.PixelsPerUnit;
        if (s.Border) f["border"] = *s.Border;
        doc["frames"].push_back(std::move(f));
    }
    const std::string json = dir + "/" + _name + ".json";
    if (!Engine::Files::WriteAtomic(json, doc.dump(1) + "\n")) {
        error = "cannot write " + json;
        return false;
    }
    return true;
}

// With duplicate names the first one added wins. The pointer refers into _sprites, so a later Add
// may invalidate it.
const Sprite* Atlas::Find(const std::string& name) const {
    for (const auto& s : _sprites) {
        if (s.Name == name) return &s;
    }
    return nullptr;
}

bool SaveCanvas(const Canvas& canvas, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            canvas.Get8(x, y, pixels + static_cast<size_t>(y) * surface->pitch + static_cast<size_t>(x) * 4);
        }
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

bool Atlas::WritePreview(const std::string& path, const Color& background) const {
    int cellW = 0, cellH = 0;
    for (const auto& s : _sprites) {
        cellW = std::max(cellW, s.Image.Width());
        cellH = std::max(cellH, s.Image.Height());
    }
    cellW = std::min(cellW, 260) + 8;
    cellH = std::min(cellH, 260) + 8;
    // At least one column, so an empty atlas does not divide by zero below. Twenty sprites in
    // cells 108 wide give 1600 / 108 = 14 columns and (20 + 13) / 14 = 2 rows.
    int columns = std::max(1, std::min(static_cast<int>(_sprites.size()), 1600 / cellW));
    int rows = (static_cast<int>(_sprites.size()) + columns - 1) / columns;
    Canvas sheet(columns * cellW, rows * cellH);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) sheet.Blend(x, y, background, 1.0f);
    }
    for (size_t i = 0; i < _sprites.size(); ++i) {
        int cx = static_cast<int>(i) % columns, cy = static_cast<int>(i) / columns;
        // Half of the 8 spare pixels of a cell goes to the left and above.
        sheet.Draw(_sprites[i].Image, cx * cellW + 4, cy * cellH + 4);
    }
    return SaveCanvas(sheet, path);
}

}  // namespace ArtGen
