#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/IRenderBackend.h"

struct SDL_Surface;

namespace Engine {

// Draws frames into an SDL surface in memory (RGBA, 8 bits a channel) with the same geometry as the window
// renderer: each pixel whose centre falls inside a quad samples the texture there (nearest texel for point
// textures, bilinear inside the sprite's region for bilinear ones), multiplies by the tint, blends toward grey by
// the quad's gray amount and is alpha-blended over the frame. Needs no display: screenshots and screenshot tests.
// Quads without gray run through an integer path (premultiplied copies of the textures, kept while they are
// drawn, 8-bit bilinear weights, spans per row), so a page of widgets draws in a couple of milliseconds.
class SoftwareRenderBackend final : public IRenderBackend {
public:
    SoftwareRenderBackend() = default;
    ~SoftwareRenderBackend() override;
    SoftwareRenderBackend(const SoftwareRenderBackend&) = delete;
    SoftwareRenderBackend& operator=(const SoftwareRenderBackend&) = delete;

    void BeginFrame(int32_t width, int32_t height, Color clearColor) override;
    void DrawQuad(const QuadCommand& quad) override;
    void EndFrame() override {}

    // The frame (nullptr before the first BeginFrame).
    SDL_Surface* surface() const { return _surface; }
    int32_t width() const;
    int32_t height() const;
    // The frame's pixel at (x, y) from the top-left; transparent black outside.
    Color GetPixel(int32_t x, int32_t y) const;
    // Writes the frame as a PNG file; false (logged) when there is no frame or it cannot be written.
    bool SavePng(const std::string& path) const;

private:
    // A texture's texels with alpha premultiplied, as of one version.
    struct Premultiplied {
        uint64_t Version = 0;
        int32_t Width = 0;
        int32_t Height = 0;
        std::vector<uint8_t> Texels;
        bool Used = false;
        // Regions (x0, y0, x1, y1, inclusive) found to hold one colour, or not: the middles of sliced panels.
        std::map<std::array<int32_t, 4>, std::optional<uint32_t>> Flat;
    };
    Premultiplied& PremultipliedOf(const Texture& texture);
    void DrawQuadExact(const QuadCommand& quad);
    void DrawQuadFast(const QuadCommand& quad);

    SDL_Surface* _surface = nullptr;
    std::unordered_map<uint64_t, Premultiplied> _premultiplied;
    std::vector<int32_t> _columns;  // per-quad texel columns of the unrotated path  // by texture id; only looked up, never walked
};

}  // namespace Engine
