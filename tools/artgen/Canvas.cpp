/*
 * Stores images as premultiplied float RGBA and reads hex colours. Straight colours are multiplied
 * by alpha in Blend, Draw combines two canvases that are already premultiplied, and Get8 divides
 * the alpha out again. Blend, Erase and Draw skip pixels outside the canvas, but Get8 indexes
 * directly and needs coordinates inside it.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ArtGen {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Writes out only on success. "#FF8000" gives 1, 0.502, 0 and keeps the default alpha of 1.
bool Color::Parse(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// t is not limited here, so callers clamp it.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Canvas::Blend(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0.0f) return;
    float a = std::clamp(c.A * std::min(coverage, 1.0f), 0.0f, 1.0f);
    float* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    float keep = 1.0f - a;
    // Half-transparent red over opaque blue gives (0.5, 0, 0.5, 1).
    p[0] = c.R * a + p[0] * keep;
    p[1] = c.G * a + p[1] * keep;
    p[2] = c.B * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void Canvas::Erase(int x, int y, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0.0f) return;
    float keep = 1.0f - std::min(coverage, 1.0f);
    float* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    // Scaling all four channels keeps the premultiplied form valid: the pixel fades without
    // changing hue.
    for (int i = 0; i < 4; ++i) p[i] *= keep;
}

void Canvas::Draw(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src._height; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= _height) continue;
        for (int sx = 0; sx < src._width; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= _width) continue;
            const float* s = &src._pixels[(static_cast<size_t>(sy) * src._width + sx) * 4];
            float* d = &_pixels[(static_cast<size_t>(dy) * _width + dx) * 4];
            float keep = 1.0f - s[3];
            // The source is already multiplied by its alpha, so it is added as it is.
            for (int i = 0; i < 4; ++i) d[i] = s[i] + d[i] * keep;
        }
    }
}

void Canvas::Get8(int x, int y, uint8_t out[4]) const {
    const float* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    float a = std::clamp(p[3], 0.0f, 1.0f);
    for (int i = 0; i < 3; ++i) {
        // A fully transparent pixel becomes black instead of dividing by zero.
        float v = a > 0.0f ? p[i] / a : 0.0f;
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    out[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
}

}  // namespace ArtGen
