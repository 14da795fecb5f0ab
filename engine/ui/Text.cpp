/*
 * Turns the label's string into spans, composes them into an image block and submits that block as
 * one quad placed by the alignment. Setters only store values; staleness is found by comparison at
 * the next use, where Spans checks the string and the rich flag and DrawInCanvas checks the whole
 * Key. Both caches are filled inside const methods. Measuring shares the spans but not the block.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// The anchor's value is read as row * 3 + column, so the remainder is the column: 5 gives 2,
// Right. Reordering the enum breaks this and the placement in DrawInCanvas.
TextAlignment HorizontalOf(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return TextAlignment::Left;
        case 1: return TextAlignment::Center;
        default: return TextAlignment::Right;
    }
}
}  // namespace

void Text::SetFontSize(int32_t value) { _fontSize = std::clamp(value, 1, 1000); }

const std::vector<RichText::Span>& Text::Spans() const {
    if (!_parsed || _parsedText != _text || _parsedRich != _richText) {
        _spans = RichText::Parse(_text, _richText);
        _parsedText = _text;
        _parsedRich = _richText;
        _parsed = true;
        // DrawInCanvas reads this flag, so it has to call Spans first.
        _hasColorTags = std::any_of(_spans.begin(), _spans.end(), [](const RichText::Span& s) { return s.HasColor; });
    }
    return _spans;
}

RichText::Block Text::Measure() const {
    RichText::Settings s;
    s.FontSize = _fontSize;
    s.Style = _fontStyle;
    s.Scale = 1.0f;
    s.LineSpacing = _lineSpacing;
    s.Align = HorizontalOf(_alignment);
    return RichText::Generate(Spans(), s, false);
}

float Text::preferredWidth() const { return _text.empty() ? 0.0f : static_cast<float>(Measure().Width); }
float Text::preferredHeight() const { return _text.empty() ? 0.0f : static_cast<float>(Measure().Height); }

void Text::DrawInCanvas(RenderContext& context, const Canvas&) const {
    const RectTransform* rt = rectTransform();
    if (!rt || _text.empty()) return;
    Color tint = DrawnColor();
    if (tint.a <= 0.0f) return;
    const Rect r = rt->rect();
    // Raster pixels per canvas unit on this screen, in steps of 1/8 so small resizes reuse the block.
    const float worldScale = std::abs(rt->lossyScale().y);
    float scale = context.view().PixelsPerUnit() * worldScale;
    // Written as a negation so that NaN is turned away too.
    if (!(scale > 0.0f) || !std::isfinite(scale)) return;
    // 1.3 becomes 10 / 8 = 1.25. The floor keeps a tiny scale from rounding to 0, by which the
    // block's size is divided below.
    scale = std::max(0.125f, std::round(scale * 8.0f) / 8.0f);

    const auto& spans = Spans();
    Key key;
    key.Text = _text;
    key.FontSize = _fontSize;
    key.Style = _fontStyle;
    key.Align = HorizontalOf(_alignment);
    key.Scale = scale;
    // At least 1, since 0 stands for no limit.
    key.WrapWidth = _horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1.0f, r.width * scale) : 0.0f;
    key.MaxHeight = _verticalOverflow == VerticalWrapMode::Truncate ? std::max(1.0f, r.height * scale) : 0.0f;
    key.LineSpacing = _lineSpacing;
    key.Rich = _richText;
    if (_hasColorTags) {
        // Colour tags replace the colour for their runs: bake ours into the other runs, tint with alpha only.
        key.Base = tint.WithAlpha(1.0f);
        tint = Color::white().WithAlpha(tint.a);
    } else {
        // White keeps the label's colour out of the key, so a colour change doesn't recompose.
        key.Base = Color::white();
    }
    if (!_hasMade || !(key == _made)) {
        RichText::Settings s;
        s.FontSize = key.FontSize;
        s.Style = key.Style;
        s.Scale = key.Scale;
        s.WrapWidth = key.WrapWidth;
        s.MaxHeight = key.MaxHeight;
        s.LineSpacing = key.LineSpacing;
        s.Align = key.Align;
        s.BaseColor = key.Base;
        _block = RichText::Generate(spans, s, true);
        _made = std::move(key);
        _hasMade = true;
        ++_composed;
    }
    if (!_block.Image) return;
    // Divides by the rounded scale the block was made at: 250 pixels at 1.25 are 200 units.
    const float w = static_cast<float>(_block.Width) / scale, h = static_cast<float>(_block.Height) / scale;
    const int a = static_cast<int>(_alignment);
    // Starts at the top left with y growing upward. Value 5 moves to the right edge and, as 5 / 3
    // is 1, to the vertical middle.
    float x0 = r.xMin(), y0 = r.yMax() - h;
    if (a % 3 == 1) x0 = r.center().x - w * 0.5f;
    if (a % 3 == 2) x0 = r.xMax() - w;
    if (a / 3 == 1) y0 = r.center().y - h * 0.5f;
    if (a / 3 == 2) y0 = r.yMin();
    const float x1 = x0 + w, y1 = y0 + h;
    const Vector3 corners[4] = {rt->TransformPoint({x0, y1, 0}), rt->TransformPoint({x1, y1, 0}),
                                rt->TransformPoint({x1, y0, 0}), rt->TransformPoint({x0, y0, 0})};
    const Rect source(0, 0, static_cast<float>(_block.Width), static_cast<float>(_block.Height));
    context.SubmitWorldQuad(_block.Image, source, corners, tint, 0.0f, std::nullopt);
}

}  // namespace Engine
