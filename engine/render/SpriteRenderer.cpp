/*
 * Turns a sprite, its flips, tint and material into textured world quads for the render context.
 * Draw first settles whether anything is visible (mask, canvas group alpha), then submits one
 * quad, or up to nine for a sliced sprite with a border. The drawn area comes from LocalArea,
 * which the corners and bounds use too, so they agree with what is drawn. Values set on the
 * renderer are looked up before the material's.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void SpriteRenderer::SetSortingLayerName(std::string name) {
    // The value is looked up here and kept, so sorting needs no name search; it must come before
    // the move empties name.
    _sortingLayerValue = SortingLayers::ValueOf(name);
    _sortingLayerName = std::move(name);
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> value) {
    _material = value ? std::move(value) : Material::Default();
}

MaskInteraction SpriteRenderer::EffectiveMaskInteraction() const {
    // None means "not set here", so a renderer cannot use it to switch off its material's
    // interaction.
    return _maskInteraction != MaskInteraction::None ? _maskInteraction : _material->maskInteraction();
}

float SpriteRenderer::GetFloat(const std::string& name) const {
    if (auto v = _properties.TryGetFloat(name)) return *v;
    return _material->GetFloat(name);
}

float SpriteRenderer::DrawnGray() const {
    return _material->UsesGray() ? std::clamp(GetFloat(Material::GrayProperty), 0.0f, 1.0f) : 0.0f;
}

Rect SpriteRenderer::LocalArea() const {
    if (!_sprite) return {};
    if (_drawMode == SpriteDrawMode::Simple) return _sprite->localBounds();
    const Vector2 p = _sprite->pivot();
    // The pivot fraction applies to the chosen size instead of the sprite's own, so resizing grows
    // the area around the pivot.
    return {-p.x * _size.x, -p.y * _size.y, _size.x, _size.y};
}

void SpriteRenderer::GetWorldCorners(Vector3 (&out)[4]) const {
    const Rect a = LocalArea();
    // Negating a local coordinate mirrors about the pivot at the origin. With flipX, out[0] holds
    // the corner that lies on the right before the transform.
    const float sx = _flipX ? -1.0f : 1.0f, sy = _flipY ? -1.0f : 1.0f;
    out[0] = transform()->TransformPoint({a.xMin() * sx, a.yMin() * sy, 0});
    out[1] = transform()->TransformPoint({a.xMax() * sx, a.yMin() * sy, 0});
    out[2] = transform()->TransformPoint({a.xMax() * sx, a.yMax() * sy, 0});
    out[3] = transform()->TransformPoint({a.xMin() * sx, a.yMax() * sy, 0});
}

Rect SpriteRenderer::bounds() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

SortKey SpriteRenderer::GetSortKey() const {
    return {_sortingLayerValue, _sortingOrder, transform()->position().z};
}

void SpriteRenderer::Draw(RenderContext& context) const {
    if (!_sprite || !_sprite->texture()) return;
    std::optional<Rect> clip;
    if (EffectiveMaskInteraction() == MaskInteraction::VisibleInsideMask) {
        clip = context.MaskClipFor(this);
        if (!clip) return;  // visible inside a mask, and there is none
    }
    // Holes are gathered just for VisibleOutsideMask; the other interactions pass an empty list.
    const std::vector<QuadHole> holes = EffectiveMaskInteraction() == MaskInteraction::VisibleOutsideMask
                                            ? context.HolesFor(this)
                                            : std::vector<QuadHole>{};
    const float gray = DrawnGray();
    // Canvas groups above fade sprites too (effects under a page fade with it).
    Color tint = _color;
    tint.a *= CanvasGroup::AlphaFor(this);
    if (tint.a <= 0.0f) return;
    const float fx = _flipX ? -1.0f : 1.0f, fy = _flipY ? -1.0f : 1.0f;
    const Transform* t = transform();
    // One patch: local rectangle [x0, x1] × [y0, y1] (y upward) shows source [u0, u1] × [v0, v1] (v downward).
    auto patch = [&](float x0, float x1, float y0, float y1, float u0, float u1, float v0, float v1) {
        // Empty patches are dropped here, so the slicing below may pass zero-width borders or a
        // vanished middle without checking.
        if (x1 <= x0 || y1 <= y0 || u1 <= u0 || v1 <= v0) return;
        // Corners follow the source from its top-left, clockwise. Local y runs up while v runs
        // down, so y1 goes with v0. Flips move the corners but not the source, which mirrors the
        // picture.
        const Vector3 corners[4] = {
            t->TransformPoint({x0 * fx, y1 * fy, 0}),  // source top-left
            t->TransformPoint({x1 * fx, y1 * fy, 0}),
            t->TransformPoint({x1 * fx, y0 * fy, 0}),
            t->TransformPoint({x0 * fx, y0 * fy, 0}),
        };
        context.SubmitWorldQuad(_sprite->texture(), Rect::MinMax(u0, v0, u1, v1), corners, tint, gray, clip, holes);
    };
    const Rect a = LocalArea();
    const Rect& src = _sprite->rect();
    const SpriteBorder& b = _sprite->border();
    // Without a border, a Sliced sprite is simply stretched over its size as one quad.
    if (_drawMode == SpriteDrawMode::Simple || b.IsZero()) {
        patch(a.xMin(), a.xMax(), a.yMin(), a.yMax(), src.xMin(), src.xMax(), src.yMin(), src.yMax());
        return;
    }
    // Nine-slice: border widths in local units, shrunk together when the area is smaller than the borders.
    const float ppu = _sprite->pixelsPerUnit();
    float l = b.Left / ppu, r = b.Right / ppu, top = b.Top / ppu, bottom = b.Bottom / ppu;
    // Both sides shrink by the same factor, keeping their proportion: borders of 0.2 each in a
    // width of 0.3 give k = 0.75, so 0.15 each and no middle. The second test keeps the division
    // away from zero.
    if (l + r > a.width && l + r > 0) {
        const float k = a.width / (l + r);
        l *= k;
        r *= k;
    }
    if (top + bottom > a.height && top + bottom > 0) {
        const float k = a.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float xs[4] = {a.xMin(), a.xMin() + l, a.xMax() - r, a.xMax()};
    const float ys[4] = {a.yMax(), a.yMax() - top, a.yMin() + bottom, a.yMin()};  // top to bottom
    // The source cuts stay at the full border pixels even when the drawn borders were shrunk, so
    // corners are squeezed rather than cropped.
    const float us[4] = {src.xMin(), src.xMin() + b.Left, src.xMax() - b.Right, src.xMax()};
    const float vs[4] = {src.yMin(), src.yMin() + b.Top, src.yMax() - b.Bottom, src.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // ys falls from top to bottom, so ys[row + 1] is the lower edge that patch expects
            // first, while vs rises and is passed in order.
            patch(xs[col], xs[col + 1], ys[row + 1], ys[row], us[col], us[col + 1], vs[row], vs[row + 1]);
        }
    }
}

}  // namespace Engine
