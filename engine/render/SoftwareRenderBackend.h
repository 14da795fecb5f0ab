#pragma once
#include <string>

#include "engine/render/IRenderBackend.h"

struct SDL_Surface;

namespace Engine {

// Draws frames into an SDL surface in memory (RGBA, 8 bits a channel) with the same geometry as the window
// renderer: each pixel whose centre falls inside a quad samples the texture there (nearest texel for point
// textures, bilinear inside the sprite's region for bilinear ones), multiplies by the tint, blends toward grey by
// the quad's gray amount and is alpha-blended over the frame. Needs no display: screenshots and screenshot tests.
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
    SDL_Surface* _surface = nullptr;
};

}  // namespace Engine
