#include "engine/render/SoftwareRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace Engine {
namespace {
struct Rgba {
    float r, g, b, a;
};

Rgba Texel(const Texture& t, int32_t x, int32_t y) {
    const uint8_t* p = t.pixels().data() + (static_cast<size_t>(y) * t.width() + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// The texture's colour at texel coordinates (tx, ty), never reading outside the region [x0, x1] × [y0, y1].
Rgba Sample(const Texture& t, float tx, float ty, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    if (t.filterMode() == FilterMode::Point) {
        const int32_t ix = std::clamp(static_cast<int32_t>(std::floor(tx)), x0, x1);
        const int32_t iy = std::clamp(static_cast<int32_t>(std::floor(ty)), y0, y1);
        return Texel(t, ix, iy);
    }
    // Bilinear on premultiplied values, so that transparent texels do not darken the edges.
    const float fx = tx - 0.5f, fy = ty - 0.5f;
    const float bx = std::floor(fx), by = std::floor(fy);
    const float wx = fx - bx, wy = fy - by;
    const int32_t ax = static_cast<int32_t>(bx), ay = static_cast<int32_t>(by);
    Rgba out{0, 0, 0, 0};
    for (int32_t j = 0; j < 2; ++j) {
        for (int32_t i = 0; i < 2; ++i) {
            const float w = (i ? wx : 1.0f - wx) * (j ? wy : 1.0f - wy);
            if (w <= 0.0f) continue;
            const Rgba c = Texel(t, std::clamp(ax + i, x0, x1), std::clamp(ay + j, y0, y1));
            out.r += c.r * c.a * w;
            out.g += c.g * c.a * w;
            out.b += c.b * c.a * w;
            out.a += c.a * w;
        }
    }
    if (out.a > 0.0f) {
        out.r /= out.a;
        out.g /= out.a;
        out.b /= out.a;
    }
    return out;
}
}  // namespace

SoftwareRenderBackend::~SoftwareRenderBackend() {
    if (_surface) SDL_FreeSurface(_surface);
}

int32_t SoftwareRenderBackend::width() const { return _surface ? _surface->w : 0; }
int32_t SoftwareRenderBackend::height() const { return _surface ? _surface->h : 0; }

void SoftwareRenderBackend::BeginFrame(int32_t width, int32_t height, Color clearColor) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (!_surface || _surface->w != width || _surface->h != height) {
        if (_surface) SDL_FreeSurface(_surface);
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!_surface) {
            Log::Error(std::string("[SoftwareRenderBackend] Cannot create the frame: ") + SDL_GetError());
            return;
        }
    }
    const uint8_t c[4] = {Color::ToByte(clearColor.r), Color::ToByte(clearColor.g), Color::ToByte(clearColor.b), 255};
    auto* rows = static_cast<uint8_t*>(_surface->pixels);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* p = rows + static_cast<size_t>(y) * _surface->pitch;
        for (int32_t x = 0; x < width; ++x) std::memcpy(p + x * 4, c, 4);
    }
}

void SoftwareRenderBackend::DrawQuad(const QuadCommand& q) {
    if (!_surface) return;
    const Vector2 c0 = q.Corners[0];
    const Vector2 e1 = q.Corners[1] - c0;  // along the source's rows
    const Vector2 e2 = q.Corners[3] - c0;  // down the source's columns
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-9f) return;

    float minX = c0.x, maxX = c0.x, minY = c0.y, maxY = c0.y;
    for (const Vector2& c : q.Corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (q.Clipped) {
        minX = std::max(minX, q.Clip.xMin());
        maxX = std::min(maxX, q.Clip.xMax());
        minY = std::max(minY, q.Clip.yMin());
        maxY = std::min(maxY, q.Clip.yMax());
    }
    // Pixels whose centre (x + 0.5) lies in [min, max).
    const int32_t x0 = std::max(0, static_cast<int32_t>(std::ceil(minX - 0.5f)));
    const int32_t x1 = std::min(_surface->w - 1, static_cast<int32_t>(std::ceil(maxX - 0.5f)) - 1);
    const int32_t y0 = std::max(0, static_cast<int32_t>(std::ceil(minY - 0.5f)));
    const int32_t y1 = std::min(_surface->h - 1, static_cast<int32_t>(std::ceil(maxY - 0.5f)) - 1);
    if (x0 > x1 || y0 > y1) return;

    const Texture* tex = q.Image.get();
    int32_t sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
    if (tex) {
        sx0 = std::clamp(static_cast<int32_t>(std::floor(q.Source.xMin())), 0, tex->width() - 1);
        sy0 = std::clamp(static_cast<int32_t>(std::floor(q.Source.yMin())), 0, tex->height() - 1);
        sx1 = std::clamp(static_cast<int32_t>(std::ceil(q.Source.xMax())) - 1, sx0, tex->width() - 1);
        sy1 = std::clamp(static_cast<int32_t>(std::ceil(q.Source.yMax())) - 1, sy0, tex->height() - 1);
    }
    const float gray = std::clamp(q.Gray, 0.0f, 1.0f);
    auto* rows = static_cast<uint8_t*>(_surface->pixels);
    for (int32_t y = y0; y <= y1; ++y) {
        uint8_t* row = rows + static_cast<size_t>(y) * _surface->pitch;
        for (int32_t x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - c0.x, dy = y + 0.5f - c0.y;
            const float u = (dx * e2.y - dy * e2.x) / det;
            const float v = (e1.x * dy - e1.y * dx) / det;
            if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
            Rgba s{1, 1, 1, 1};
            if (tex) {
                s = Sample(*tex, q.Source.x + u * q.Source.width, q.Source.y + v * q.Source.height, sx0, sy0, sx1,
                           sy1);
            }
            s.r *= q.Tint.r;
            s.g *= q.Tint.g;
            s.b *= q.Tint.b;
            s.a = std::clamp(s.a * q.Tint.a, 0.0f, 1.0f);
            if (s.a <= 0.0f) continue;
            if (gray > 0.0f) {
                const float lum = 0.299f * s.r + 0.587f * s.g + 0.114f * s.b;
                s.r += (lum - s.r) * gray;
                s.g += (lum - s.g) * gray;
                s.b += (lum - s.b) * gray;
            }
            uint8_t* d = row + x * 4;
            const float ia = 1.0f - s.a;
            d[0] = Color::ToByte(s.r * s.a + d[0] / 255.0f * ia);
            d[1] = Color::ToByte(s.g * s.a + d[1] / 255.0f * ia);
            d[2] = Color::ToByte(s.b * s.a + d[2] / 255.0f * ia);
            d[3] = Color::ToByte(s.a + d[3] / 255.0f * ia);
        }
    }
}

Color SoftwareRenderBackend::GetPixel(int32_t x, int32_t y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return Color::clear();
    const auto* p = static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool SoftwareRenderBackend::SavePng(const std::string& path) const {
    if (!_surface) {
        Log::Error("[SoftwareRenderBackend] No frame to save as \"" + path + "\"");
        return false;
    }
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Error("[SoftwareRenderBackend] Cannot write \"" + path + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
