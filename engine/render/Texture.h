#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

struct SDL_Surface;

namespace Engine {

// How a texture is sampled when drawn larger or smaller than its pixels.
enum class FilterMode { Point, Bilinear };

// Pixels in memory, 8-bit RGBA with straight (not premultiplied) alpha, row 0 at the top. Back ends upload or
// sample them; every change bumps version() so that uploaded copies know to refresh. Shared by the sprites
// cut from it (std::shared_ptr).
class Texture {
public:
    // A transparent texture of that size (sizes below 1 count as 1).
    static std::shared_ptr<Texture> Create(int32_t width, int32_t height, FilterMode filter = FilterMode::Point);
    // A copy of an SDL surface in any pixel format; nullptr (logged) when it cannot be converted.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, FilterMode filter = FilterMode::Bilinear);
    // A PNG (or other image) file from disk; nullptr (logged) when it cannot be read.
    static std::shared_ptr<Texture> LoadFile(const std::string& path, FilterMode filter = FilterMode::Bilinear);

    int32_t width() const { return _width; }
    int32_t height() const { return _height; }
    // A number no other texture of this run has (back ends key their caches on it).
    uint64_t id() const { return _id; }
    // Grows on every pixel change.
    uint64_t version() const { return _version; }
    FilterMode filterMode() const { return _filter; }
    void SetFilterMode(FilterMode mode) { _filter = mode; ++_version; }

    // The RGBA bytes, width × height × 4, rows top to bottom.
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    // The pixel at (x, y) from the top-left; transparent black outside.
    Color GetPixel(int32_t x, int32_t y) const;
    // Sets one pixel (ignored outside).
    void SetPixel(int32_t x, int32_t y, Color color);
    // Fills a rectangle of pixels (clipped to the texture).
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Color color);
    // Replaces every pixel: bytes must hold width × height × 4 values.
    void SetPixels(std::vector<uint8_t> bytes);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

private:
    Texture(int32_t width, int32_t height, FilterMode filter);

    int32_t _width;
    int32_t _height;
    uint64_t _id;
    uint64_t _version = 1;
    FilterMode _filter;
    std::vector<uint8_t> _pixels;
};

}  // namespace Engine
