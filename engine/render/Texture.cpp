/*
 * Builds RGBA pixel buffers from a size, an SDL surface or an image file, and edits them in place.
 * LoadFile decodes with SDL_image and hands the surface to FromSurface, which converts it and
 * copies the rows into a texture from Create. SetPixel, FillRect and SetPixels write to that
 * buffer and then raise the version; a rejected SetPixels changes neither.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace Engine {
namespace {
uint64_t g_nextId = 1;
}  // namespace

// The buffer is sized from the clamped members, which are declared before it: a 0x0 request gives
// 1x1 and 4 bytes.
Texture::Texture(int32_t width, int32_t height, FilterMode filter)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _id(g_nextId++),
      _filter(filter),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0) {}

std::shared_ptr<Texture> Texture::Create(int32_t width, int32_t height, FilterMode filter) {
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<Texture>(new Texture(width, height, filter));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, FilterMode filter) {
    if (!surface) {
        Log::Error("[Texture] No surface to copy");
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Log::Error(std::string("[Texture] Cannot convert the surface: ") + SDL_GetError());
        return nullptr;
    }
    auto texture = Create(rgba->w, rgba->h, filter);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row because SDL may pad rows: pitch can exceed width * 4, while _pixels is
    // tightly packed.
    for (int32_t y = 0; y < rgba->h; ++y) {
        std::memcpy(texture->_pixels.data() + y * row, src + static_cast<size_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path, FilterMode filter) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("[Texture] Cannot load \"" + path + "\": " + IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(surface, filter);
    // FromSurface frees only its converted copy, so the decoded surface is released here, even
    // when the conversion failed.
    SDL_FreeSurface(surface);
    return texture;
}

Color Texture::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::clear();
    const uint8_t* p = _pixels.data() + (static_cast<size_t>(y) * _width + x) * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int32_t x, int32_t y, Color color) { FillRect(x, y, 1, 1, color); }

// Overwrites without blending. Clipping x = -2, w = 5 leaves columns 0 to 2; a rectangle wholly
// outside writes nothing but still raises the version.
void Texture::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Color color) {
    const int32_t x0 = std::max(0, x), y0 = std::max(0, y);
    const int32_t x1 = std::min(_width, x + w), y1 = std::min(_height, y + h);
    const uint8_t bytes[4] = {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                              Color::ToByte(color.a)};
    for (int32_t py = y0; py < y1; ++py) {
        for (int32_t px = x0; px < x1; ++px) {
            std::memcpy(_pixels.data() + (static_cast<size_t>(py) * _width + px) * 4, bytes, 4);
        }
    }
    ++_version;
}

void Texture::SetPixels(std::vector<uint8_t> bytes) {
    // GetPixel and FillRect index by width and height alone, so the buffer length must never
    // change.
    if (bytes.size() != _pixels.size()) {
        Log::Error("[Texture] SetPixels with " + std::to_string(bytes.size()) + " bytes for a " +
                   std::to_string(_width) + "x" + std::to_string(_height) + " texture; ignored");
        return;
    }
    _pixels = std::move(bytes);
    ++_version;
}

}  // namespace Engine
