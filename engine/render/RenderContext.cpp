/*
 * Turns what drawables ask for in world space into quads in drawing pixels and appends them to the
 * caller's list in call order. SubmitWorldQuad converts the corners and hands over to Submit,
 * which applies the innermost clip of the stack and drops quads that cannot show. The list is held
 * by reference, so it must outlive the context, and each PushClip needs its PopClip or later quads
 * stay clipped.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/render/MaskHole.h"
#include "engine/render/SpriteMask.h"

namespace Engine {

// Rectangles that only touch count as empty: x ranges 0..10 and 10..20 give x0 = x1 = 10 and a
// zero size.
Rect IntersectRects(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return Rect::MinMax(x0, y0, x1, y1);
}

RenderContext::RenderContext(const CameraView& view, std::vector<QuadCommand>& out,
                             std::vector<const SpriteMask*> masks)
    : _view(view), _out(out), _masks(std::move(masks)) {}

Rect RenderContext::ToPixelRect(const Rect& world) const {
    // World y grows upward and pixel y downward, so yMax gives the top edge; the min and max below
    // keep the size positive if the view mirrors an axis.
    const Vector2 a = ToPixel({world.xMin(), world.yMax(), 0});  // top-left on screen
    const Vector2 b = ToPixel({world.xMax(), world.yMin(), 0});
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void RenderContext::Submit(QuadCommand quad) {
    if (auto clip = CurrentClip()) {
        quad.Clip = quad.Clipped ? IntersectRects(quad.Clip, *clip) : *clip;
        quad.Clipped = true;
    }
    // Checked after the intersection, since a quad with a valid clip of its own may lose its whole
    // area to the stack.
    if (quad.Clipped && (quad.Clip.width <= 0.0f || quad.Clip.height <= 0.0f)) return;
    if (quad.Tint.a <= 0.0f) return;
    _out.push_back(std::move(quad));
}

void RenderContext::SubmitWorldQuad(std::shared_ptr<const Texture> texture, const Rect& source,
                                    const Vector3 (&corners)[4], Color tint, float gray,
                                    const std::optional<Rect>& pixelClip,
                                    const std::vector<QuadHole>& holes) {
    QuadCommand q;
    // The version is read before the pointer is moved away on the next line.
    q.TextureVersion = texture ? texture->version() : 0;
    q.Image = std::move(texture);
    q.Source = source;
    for (int i = 0; i < 4; ++i) q.Corners[i] = ToPixel(corners[i]);
    q.Tint = tint;
    q.Gray = gray;
    if (pixelClip) {
        q.Clipped = true;
        q.Clip = *pixelClip;
    }
    for (const QuadHole& hole : holes) {
        // Holes beyond MaxHoles are dropped, so those areas are drawn as if uncut.
        if (q.HoleCount >= QuadCommand::MaxHoles) break;
        q.Holes[q.HoleCount++] = hole;
    }
    Submit(std::move(q));
}

std::vector<QuadHole> RenderContext::HolesFor(const Component* component) const {
    std::vector<QuadHole> out;
    for (const MaskHole* hole : MaskHole::FindFor(component))
        out.push_back({ToPixelRect(hole->WorldRect()), hole->shape() == MaskHoleShape::Ellipse});
    return out;
}

std::optional<Rect> RenderContext::MaskClipFor(const Component* component) const {
    const SpriteMask* mask = SpriteMask::FindFor(component, _masks);
    if (!mask) return std::nullopt;
    return ToPixelRect(mask->WorldRect());
}

void RenderContext::PushClip(const Rect& pixelRect) {
    // Each entry already holds its overlap with the ones below, so the top alone is the full clip
    // and popping restores the outer one.
    _clips.push_back(_clips.empty() ? pixelRect : IntersectRects(_clips.back(), pixelRect));
}

void RenderContext::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

std::optional<Rect> RenderContext::CurrentClip() const {
    if (_clips.empty()) return std::nullopt;
    return _clips.back();
}

}  // namespace Engine
