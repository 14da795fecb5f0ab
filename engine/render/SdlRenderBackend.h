#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/IRenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Draws frames through an SDL_Renderer (the window's): textures are uploaded on first use and again when their
// version changes, quads go through SDL_RenderGeometry (so rotation and scale need no extra work), clipping
// through the renderer's clip rectangle. Gray: a greyscale copy of the texture is uploaded next to it and a quad
// with 0 < gray < 1 is drawn twice (colour × (1 − gray) blended, then grey × gray added), which equals the software
// renderer's blend for untinted sprites; for tinted ones the grey pass uses the tint's luminance.
// The renderer must outlive this object (ReleaseTextures before destroying it).
class SdlRenderBackend final : public IRenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void BeginFrame(int32_t width, int32_t height, Color clearColor) override;
    void DrawQuad(const QuadCommand& quad) override;
    void EndFrame() override;

    SDL_Renderer* renderer() const { return _renderer; }
    // Frees every uploaded texture.
    void ReleaseTextures();

private:
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        uint64_t version = 0;
        SDL_Texture* color = nullptr;
        SDL_Texture* gray = nullptr;  // made on first gray draw
    };
    Uploaded* Upload(const std::shared_ptr<const Texture>& texture, bool needGray);

    SDL_Renderer* _renderer;
    std::map<uint64_t, Uploaded> _textures;  // by texture id
};

}  // namespace Engine
