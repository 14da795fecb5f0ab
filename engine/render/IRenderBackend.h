#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

// A hole cut out of a quad: the rectangle itself, or the ellipse inscribed in it (drawing pixels).
struct QuadHole {
    Rect Bounds;
    bool Ellipse = false;
    bool operator==(const QuadHole& o) const { return Bounds == o.Bounds && Ellipse == o.Ellipse; }
};

// One textured quad of a frame, in drawing pixels (from the top-left of the frame, y downward).
// Corners[0..3] are where the source region's top-left, top-right, bottom-right and bottom-left corners go; they
// form a parallelogram (any mix of translation, rotation, scale and flips). Text arrives the same way, as a quad of
// the text's rasterised texture.
struct QuadCommand {
    std::shared_ptr<const Texture> Image;  // nullptr: a quad of plain Tint
    uint64_t TextureVersion = 0;             // the texture's version when the command was made
    Rect Source;                             // region of the texture in texels (top-left origin)
    std::array<Vector2, 4> Corners;
    Color Tint = Color::white();  // multiplies the texels (alpha included)
    float Gray = 0.0f;            // 0 colour … 1 fully grey (luminance of the tinted texel)
    bool Clipped = false;
    Rect Clip;  // when Clipped: only pixels whose centres lie inside are drawn (drawing pixels, x/y the top-left)
    // Pixels whose centres lie inside any of the first HoleCount holes are not drawn (masks with windows).
    static constexpr int MaxHoles = 4;
    uint8_t HoleCount = 0;
    std::array<QuadHole, MaxHoles> Holes{};

    bool operator==(const QuadCommand& o) const {
        return Image == o.Image && TextureVersion == o.TextureVersion && Source == o.Source &&
               Corners == o.Corners && Tint == o.Tint && Gray == o.Gray && Clipped == o.Clipped &&
               (!Clipped || Clip == o.Clip) && HoleCount == o.HoleCount &&
               std::equal(Holes.begin(), Holes.begin() + HoleCount, o.Holes.begin());
    }
};

// Where frames go: the SDL window renderer, a software surface (screenshots, tests) or nowhere. The render pass
// calls BeginFrame, then DrawQuad for each quad in draw order (back to front), then EndFrame.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // Starts a frame of that size in pixels, cleared to clearColor.
    virtual void BeginFrame(int32_t width, int32_t height, Color clearColor) = 0;
    // Draws one quad over what is there (alpha blending).
    virtual void DrawQuad(const QuadCommand& quad) = 0;
    // Ends the frame.
    virtual void EndFrame() = 0;
};

}  // namespace Engine
