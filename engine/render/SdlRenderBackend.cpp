/*
 * Draws quads through an SDL renderer as two textured or plain triangles each. DrawQuad sets the
 * clip, works out texture coordinates and asks Upload for the SDL textures, which are cached by
 * texture id and remade when the version changes. Grey is reached with a second, greyscale texture
 * and one or two passes, since the vertex colour alone cannot remove a texture's colour. EndFrame
 * discards the cache entries whose source texture is gone.
 */
#include "engine/render/SdlRenderBackend.h"

#include "engine/render/MaskHole.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"

namespace Engine {
namespace {
// The caller owns the result and must destroy it; nullptr means creation failed and was logged.
// The pixels must be tightly packed RGBA rows, width × 4 bytes each.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Texture& t, const uint8_t* pixels) {
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(),
                                         t.height());
    if (!tex) {
        Log::Error(std::string("[SdlRenderBackend] Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, pixels, t.width() * 4);
    SDL_SetTextureScaleMode(tex, t.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return tex;
}

SDL_Color ToSdl(Color c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }

// The weights add up to 1, so white stays 1 and a neutral grey keeps its value.
float Luminance(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }
}  // namespace

SdlRenderBackend::~SdlRenderBackend() { ReleaseTextures(); }

void SdlRenderBackend::ReleaseTextures() {
    for (auto& [id, u] : _textures) {
        if (u.color) SDL_DestroyTexture(u.color);
        if (u.gray) SDL_DestroyTexture(u.gray);
    }
    _textures.clear();
}

// Returns the cache entry, or nullptr when there is no colour texture. The version is stored even
// if the colour upload fails, so that upload is tried again only when the version changes, not on
// each draw.
SdlRenderBackend::Uploaded* SdlRenderBackend::Upload(const std::shared_ptr<const Texture>& texture, bool needGray) {
    Uploaded& u = _textures[texture->id()];
    if (u.version != texture->version()) {
        if (u.color) SDL_DestroyTexture(u.color);
        if (u.gray) SDL_DestroyTexture(u.gray);
        u = Uploaded{};
        // Held weakly, so the cache does not keep the texture alive and EndFrame can see when it
        // has expired.
        u.source = texture;
        u.version = texture->version();
        u.color = MakeTexture(_renderer, *texture, texture->pixels().data());
    }
    if (needGray && !u.gray) {
        // Works on a copy and leaves alpha as it is, so the grey texture has the same shape as the
        // coloured one. Pure red becomes 0.299 × 255, about 76, in the three colour channels.
        std::vector<uint8_t> grey = texture->pixels();
        for (size_t i = 0; i + 3 < grey.size(); i += 4) {
            const uint8_t l = Color::ToByte(Luminance(grey[i] / 255.0f, grey[i + 1] / 255.0f, grey[i + 2] / 255.0f));
            grey[i] = grey[i + 1] = grey[i + 2] = l;
        }
        u.gray = MakeTexture(_renderer, *texture, grey.data());
    }
    return u.color ? &u : nullptr;
}

void SdlRenderBackend::BeginFrame(int32_t, int32_t, Color clearColor) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(clearColor.r), Color::ToByte(clearColor.g),
                           Color::ToByte(clearColor.b), 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderBackend::DrawQuad(const QuadCommand& q) {
    if (q.HoleCount > 0) {
        // Windows in a mask: the quad is drawn once per band of pixels outside them.
        int w = 0, h = 0;
        // The size comes from the renderer because BeginFrame does not store the one it is given.
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        MaskHole::DrawPieces(q, w, h, [this](const QuadCommand& piece) { DrawQuad(piece); });
        return;
    }
    if (q.Clipped) {
        // Pixels whose centres lie inside the clip rectangle, as the software renderer does.
        const int x0 = static_cast<int>(std::ceil(q.Clip.xMin() - 0.5f));
        const int y0 = static_cast<int>(std::ceil(q.Clip.yMin() - 0.5f));
        const int x1 = static_cast<int>(std::ceil(q.Clip.xMax() - 0.5f));
        const int y1 = static_cast<int>(std::ceil(q.Clip.yMax() - 0.5f));
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(_renderer, &clip);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
    const float gray = std::clamp(q.Gray, 0.0f, 1.0f);
    SDL_Vertex v[4];
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (q.Image) {
        const float w = static_cast<float>(q.Image->width()), h = static_cast<float>(q.Image->height());
        // SDL wants coordinates from 0 to 1: source x from 16 to 32 in a texture 64 wide becomes
        // 0.25 to 0.5.
        const float u0 = q.Source.xMin() / w, u1 = q.Source.xMax() / w;
        const float v0 = q.Source.yMin() / h, v1 = q.Source.yMax() / h;
        const float table[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        std::copy(&table[0][0], &table[0][0] + 8, &uv[0][0]);
    }
    auto fill = [&](Color tint) {
        const SDL_Color c = ToSdl(tint);
        for (int i = 0; i < 4; ++i) {
            v[i].position = {q.Corners[i].x, q.Corners[i].y};
            v[i].color = c;
            v[i].tex_coord = {uv[i][0], uv[i][1]};
        }
    };

    if (!q.Image) {
        Color c = q.Tint;
        // Without a texture the tint is the whole colour, so the grey mix can be done on it
        // directly in one pass.
        const float l = Luminance(c.r, c.g, c.b);
        c = {c.r + (l - c.r) * gray, c.g + (l - c.g) * gray, c.b + (l - c.b) * gray, c.a};
        fill(c);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
        return;
    }
    Uploaded* u = Upload(q.Image, gray > 0.0f);
    if (!u) return;
    // If the grey copy could not be made, the quad is still drawn, in full colour.
    if (gray <= 0.0f || !u->gray) {
        fill(q.Tint);
        SDL_SetTextureBlendMode(u->color, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_renderer, u->color, v, 4, indices, 6);
        return;
    }
    if (gray >= 1.0f) {
        const float l = Luminance(q.Tint.r, q.Tint.g, q.Tint.b);
        fill({l, l, l, q.Tint.a});
        SDL_SetTextureBlendMode(u->gray, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_renderer, u->gray, v, 4, indices, 6);
        return;
    }
    // colour × (1 − g) blended, then grey × g added: a·((1 − g)·rgb + g·grey) + dst·(1 − a).
    fill({q.Tint.r * (1.0f - gray), q.Tint.g * (1.0f - gray), q.Tint.b * (1.0f - gray), q.Tint.a});
    SDL_SetTextureBlendMode(u->color, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, u->color, v, 4, indices, 6);
    // Additive blending leaves the destination alpha alone, so the first pass has already settled
    // it. With gray 0.25 and a white tint the passes are weighted 0.75 and 0.25.
    const float l = Luminance(q.Tint.r, q.Tint.g, q.Tint.b) * gray;
    fill({l, l, l, q.Tint.a});
    SDL_SetTextureBlendMode(u->gray, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(_renderer, u->gray, v, 4, indices, 6);
}

void SdlRenderBackend::EndFrame() {
    // The renderer is shared with its owner, so the last quad's clip must not stay set after the
    // frame.
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Drop uploads of textures nobody holds any more.
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.source.expired()) {
            if (it->second.color) SDL_DestroyTexture(it->second.color);
            if (it->second.gray) SDL_DestroyTexture(it->second.gray);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
