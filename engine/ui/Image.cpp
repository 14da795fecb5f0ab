/*
 * Turns a sprite, or a bare colour, into quads over the widget's rectangle. DrawInCanvas first
 * drops what would be invisible, then takes the filled, sliced or plain path, with DrawArea giving
 * the rectangle to cover. Partial radial fills of a sprite go to DrawRadial, which keeps a masked
 * texture in mutable members because drawing is const.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// The finiteness test comes first because clamp would let a NaN through; it also turns infinity
// into 0, not 1.
void Image::SetFillAmount(float value) { _fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

// A sprite 200 pixels wide at 50 pixels per unit gives k = 2 and a width of 400 canvas units.
// Without a sprite or rect transform nothing changes.
void Image::SetNativeSize() {
    RectTransform* r = rectTransform();
    if (!r || !_sprite) return;
    const float k = 100.0f / _sprite->pixelsPerUnit();
    // With both anchors at one point the size delta is the size itself; with stretched anchors it
    // would be added to the parent's span.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta({_sprite->rect().width * k, _sprite->rect().height * k});
}

Rect Image::DrawArea() const {
    Rect area = GetPixelAdjustedRect();
    if (!_preserveAspect || !_sprite || _type == Type::Sliced) return area;
    const float sw = _sprite->rect().width, sh = _sprite->rect().height;
    if (sw <= 0 || sh <= 0 || area.width <= 0 || area.height <= 0) return area;
    const float aspect = sw / sh;
    const Vector2 pivot = rectTransform()->pivot();
    // The rectangle is wider than the sprite, so height decides. A square sprite in a 200 × 100
    // area gets width 100, and a pivot x of 0.5 moves it 50 to the right, leaving equal room on
    // both sides.
    if (area.width / area.height > aspect) {
        const float w = area.height * aspect;
        area.x += (area.width - w) * pivot.x;
        area.width = w;
    } else {
        const float h = area.width / aspect;
        area.y += (area.height - h) * pivot.y;
        area.height = h;
    }
    return area;
}

void Image::DrawInCanvas(RenderContext& context, const Canvas&) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color tint = DrawnColor();
    if (tint.a <= 0.0f) return;
    const Rect area = DrawArea();
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    std::shared_ptr<const Texture> texture = _sprite ? _sprite->texture() : nullptr;
    // A sprite whose texture is absent draws nothing; going on would paint a solid rectangle of
    // the tint.
    if (_sprite && !texture) return;
    const Rect src = _sprite ? _sprite->rect() : Rect{};
    // One patch: local [x0, x1] × [y0, y1] (y up) shows source [u0, u1] × [v0, v1] (v down).
    auto patch = [&](float x0, float x1, float y0, float y1, float u0, float u1, float v0, float v1) {
        // Empty patches are dropped here, so the callers can pass zero-width borders without
        // checking. The source size matters only when there is a texture.
        if (x1 <= x0 || y1 <= y0) return;
        if (texture && (u1 <= u0 || v1 <= v0)) return;
        const Vector3 corners[4] = {rt->TransformPoint({x0, y1, 0}), rt->TransformPoint({x1, y1, 0}),
                                    rt->TransformPoint({x1, y0, 0}), rt->TransformPoint({x0, y0, 0})};
        context.SubmitWorldQuad(texture, Rect::MinMax(u0, v0, u1, v1), corners, tint, 0.0f, std::nullopt);
    };

    if (_type == Type::Filled) {
        if (_fillAmount <= 0.0f) return;
        // A full radial fill needs no mask and goes on to the single quad below, which saves
        // building the copy.
        if (_fillMethod == FillMethod::Radial360 && _fillAmount < 1.0f && texture) {
            DrawRadial(context, area, tint);
            return;
        }
        // Rectangle and source are cut by the same fraction, so the sprite is revealed and not
        // squeezed. With f = 0.25 from the left, a 200 wide area shows its first 50 units and the
        // first quarter of the source columns.
        float x0 = area.xMin(), x1 = area.xMax(), y0 = area.yMin(), y1 = area.yMax();
        float u0 = src.xMin(), u1 = src.xMax(), v0 = src.yMin(), v1 = src.yMax();
        const float f = _fillAmount;
        if (_fillMethod == FillMethod::Horizontal) {
            if (_fillOrigin == 1) {  // from the right
                x0 = x1 - area.width * f;
                u0 = u1 - src.width * f;
            } else {
                x1 = x0 + area.width * f;
                u1 = u0 + src.width * f;
            }
        } else if (_fillMethod == FillMethod::Vertical) {
            if (_fillOrigin == 1) {  // from the top: source rows from the top down
                y0 = y1 - area.height * f;
                v1 = v0 + src.height * f;
            } else {
                // The source's v runs down while y runs up, so filling from the bottom keeps the
                // last source rows by raising v0.
                y1 = y0 + area.height * f;
                v0 = v1 - src.height * f;
            }
        }
        // A radial fill without a sprite draws the full rectangle (nothing to mask).
        patch(x0, x1, y0, y1, u0, u1, v0, v1);
        return;
    }
    // A sliced image without a sprite or without borders falls through to the single stretched
    // quad at the end.
    if (_type == Type::Sliced && _sprite && !_sprite->border().IsZero()) {
        const SpriteBorder& b = _sprite->border();
        const float k = 100.0f / _sprite->pixelsPerUnit();
        float l = b.Left * k, r = b.Right * k, top = b.Top * k, bottom = b.Bottom * k;
        // Opposite borders wider than the area together are scaled by one factor, keeping their
        // proportion: 30 and 10 in a width of 20 give s = 0.5, so 15 and 5. The middle column then
        // has no width and is skipped.
        if (l + r > area.width && l + r > 0) {
            const float s = area.width / (l + r);
            l *= s;
            r *= s;
        }
        if (top + bottom > area.height && top + bottom > 0) {
            const float s = area.height / (top + bottom);
            top *= s;
            bottom *= s;
        }
        // The ys run from top to bottom to match the source rows in vs, so row 0 is the top in
        // both. Source cuts use raw border pixels; k and the shrinking apply to the drawn size
        // alone.
        const float xs[4] = {area.xMin(), area.xMin() + l, area.xMax() - r, area.xMax()};
        const float ys[4] = {area.yMax(), area.yMax() - top, area.yMin() + bottom, area.yMin()};
        const float us[4] = {src.xMin(), src.xMin() + b.Left, src.xMax() - b.Right, src.xMax()};
        const float vs[4] = {src.yMin(), src.yMin() + b.Top, src.yMax() - b.Bottom, src.yMax()};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                patch(xs[col], xs[col + 1], ys[row + 1], ys[row], us[col], us[col + 1], vs[row], vs[row + 1]);
            }
        }
        return;
    }
    patch(area.xMin(), area.xMax(), area.yMin(), area.yMax(), src.xMin(), src.xMax(), src.yMin(), src.yMax());
}

// Expects a sprite with a texture, which DrawInCanvas has checked. The tint is applied when the
// quad is submitted and is not part of the cache test, so colour fades do not rebuild the mask.
void Image::DrawRadial(RenderContext& context, const Rect& area, Color tint) const {
    const Sprite* sprite = _sprite.get();
    const auto& texture = sprite->texture();
    const int32_t origin = (_fillOrigin >= 0 && _fillOrigin <= 3) ? _fillOrigin : 0;
    if (!_radial || _radialSprite != sprite || _radialVersion != texture->version() || _radialAmount != _fillAmount ||
        _radialOrigin != origin || _radialClockwise != _fillClockwise) {
        const Rect& src = sprite->rect();
        const int32_t w = std::max(1, static_cast<int32_t>(src.width)), h = std::max(1, static_cast<int32_t>(src.height));
        const int32_t sx = static_cast<int32_t>(src.x), sy = static_cast<int32_t>(src.y);
        // The copy starts out fully transparent, so pixels skipped below stay invisible.
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
        // The starting direction (y up): bottom, right, top, left.
        const float startAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        const float sweep = _fillAmount * 360.0f;
        const std::vector<uint8_t>& in = texture->pixels();
        const int32_t tw = texture->width();
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                // Angles are measured from the sprite's centre to each pixel's centre, hence the
                // half-pixel offsets.
                const float dx = (static_cast<float>(x) + 0.5f) - w * 0.5f;
                const float dy = h * 0.5f - (static_cast<float>(y) + 0.5f);  // y up
                // For origin 2 and a clockwise fill, a pixel straight to the right has 0 - 90 =
                // -90, negated to 90, and a quarter fill (sweep 90) keeps it. One straight to the
                // left ends up at 270 and is left out.
                float angle = std::atan2(dy, dx) * Mathf::Rad2Deg - startAngle[origin];
                if (_fillClockwise) angle = -angle;
                // fmod keeps the sign of its input, so the added turns make the angle positive
                // first: -90 becomes 270.
                angle = std::fmod(angle + 720.0f, 360.0f);
                if (angle > sweep) continue;
                const size_t from = (static_cast<size_t>(sy + y) * tw + (sx + x)) * 4;
                const size_t to = (static_cast<size_t>(y) * w + x) * 4;
                if (from + 3 >= in.size()) continue;
                std::copy(in.begin() + static_cast<std::ptrdiff_t>(from), in.begin() + static_cast<std::ptrdiff_t>(from + 4),
                          px.begin() + static_cast<std::ptrdiff_t>(to));
            }
        }
        // The texture object is reused while the size stays the same, so a moving fill replaces
        // just its pixels.
        if (!_radial || _radial->width() != w || _radial->height() != h) _radial = Texture::Create(w, h, texture->filterMode());
        _radial->SetPixels(std::move(px));
        _radialSprite = sprite;
        _radialVersion = texture->version();
        _radialAmount = _fillAmount;
        _radialOrigin = origin;
        _radialClockwise = _fillClockwise;
    }
    const RectTransform* rt = rectTransform();
    const Vector3 corners[4] = {rt->TransformPoint({area.xMin(), area.yMax(), 0}),
                                rt->TransformPoint({area.xMax(), area.yMax(), 0}),
                                rt->TransformPoint({area.xMax(), area.yMin(), 0}),
                                rt->TransformPoint({area.xMin(), area.yMin(), 0})};
    // The copy holds the sprite alone, so its source rectangle starts at 0, 0 whatever the
    // sprite's place in its own texture.
    const Rect source(0, 0, static_cast<float>(_radial->width()), static_cast<float>(_radial->height()));
    context.SubmitWorldQuad(_radial, source, corners, tint, 0.0f, std::nullopt);
}

}  // namespace Engine
