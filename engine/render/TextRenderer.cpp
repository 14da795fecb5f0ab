/*
 * Draws text as a single textured quad, rastered at a size that suits the screen. Draw picks a
 * scale and Prepare re-rasters when the text, its layout or the pixel size has changed; otherwise
 * the cached texture is reused. Dividing by the scale really reached keeps the world size nearly
 * the same at every resolution. PreferredSize shares this cache, so measuring can raster too.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {
Vector2 PivotOf(TextAnchor a) {
    // The anchor's number is read as a 3 × 3 grid, row by row from the top-left: 0 gives (0, 1), 4
    // gives (0.5, 0.5) and 5 gives (1, 0.5). Reordering the enum would break this.
    const int i = static_cast<int>(a);
    const float x = (i % 3) * 0.5f;
    const float y = 1.0f - (i / 3) * 0.5f;
    return {x, y};
}
}  // namespace

void TextRenderer::SetSortingLayerName(std::string name) {
    _sortingLayerValue = SortingLayers::ValueOf(name);
    _sortingLayerName = std::move(name);
}

void TextRenderer::Prepare(float screenScale) const {
    const int32_t pixelSize = std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(_fontSize) * screenScale)));
    // Colour and anchor are not compared, since they affect the quad and not the texture.
    if (_made && _madeText == _text && _madePixelSize == pixelSize && _madeStyle == _fontStyle &&
        _madeAlignment == _alignment && _madeSpacing == _lineSpacing) {
        return;
    }
    // Recorded before rastering, so an empty or failed result is remembered too and is not retried
    // until an input changes.
    _made = true;
    _madeText = _text;
    _madePixelSize = pixelSize;
    _madeStyle = _fontStyle;
    _madeAlignment = _alignment;
    _madeSpacing = _lineSpacing;
    // The scale after rounding to whole pixels: font size 20 at 1.125 gives 23 pixels, so 1.15 is
    // kept.
    _madeScale = static_cast<float>(pixelSize) / static_cast<float>(std::max(1, _fontSize));
    _texture.reset();
    if (_text.empty() || _fontSize <= 0) return;
    if (Font* font = Font::Get(_fontStyle, pixelSize)) _texture = font->RenderText(_text, _alignment, _lineSpacing);
}

Vector2 TextRenderer::PreferredSize() const {
    // Asking at the last scale keeps the texture made for drawing; 1 serves before anything was
    // made.
    Prepare(_made ? _madeScale : 1.0f);
    if (!_texture) return {};
    const float perUnit = _pixelsPerUnit * _madeScale;
    return {_texture->width() / perUnit, _texture->height() / perUnit};
}

SortKey TextRenderer::GetSortKey() const { return {_sortingLayerValue, _sortingOrder, transform()->position().z}; }

void TextRenderer::Draw(RenderContext& context) const {
    // Raster at the screen's scale, in steps of 1/8, so that small window resizes reuse the texture.
    float scale = context.view().PixelsPerUnit() / _pixelsPerUnit;
    // A scale of 1.3 becomes 1.25. The lower limit keeps it above zero when the view is very
    // small.
    scale = std::max(0.125f, std::round(scale * 8.0f) / 8.0f);
    Prepare(scale);
    if (!_texture) return;
    // Read after Prepare, which may have changed _madeScale.
    const float perUnit = _pixelsPerUnit * _madeScale;
    const float w = _texture->width() / perUnit, h = _texture->height() / perUnit;
    const Vector2 pivot = PivotOf(_anchor);
    const float x0 = -pivot.x * w, y0 = -pivot.y * h, x1 = x0 + w, y1 = y0 + h;
    const Transform* t = transform();
    const Vector3 corners[4] = {t->TransformPoint({x0, y1, 0}), t->TransformPoint({x1, y1, 0}),
                                t->TransformPoint({x1, y0, 0}), t->TransformPoint({x0, y0, 0})};
    const Rect source(0, 0, static_cast<float>(_texture->width()), static_cast<float>(_texture->height()));
    Color tint = _color;
    tint.a *= CanvasGroup::AlphaFor(this);
    context.SubmitWorldQuad(_texture, source, corners, tint, 0.0f, std::nullopt);
}

}  // namespace Engine
