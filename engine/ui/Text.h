#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace Engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A canvas label (DejaVu Sans): fontSize canvas units tall, laid out in its rectangle by one of nine alignments,
// wrapped at the rectangle's width (horizontalOverflow Wrap) or not, lines below the rectangle dropped
// (verticalOverflow Truncate) or drawn (Overflow), lineSpacing times the line distance, and the rich-text
// subset of RichText when richText is on.
//
// The block is composed from the fonts' glyph caches at the screen's scale (in steps of 1/8 pixel per canvas
// unit) and kept: it is made again only when the text, its settings, its width or that scale change, so a page
// full of labels costs only its quads per frame. The colour only tints the block, so colour and alpha fades are
// free; a text with colour tags bakes its own colour into the block instead (only alpha tints then).
class Text : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    int32_t fontSize() const { return _fontSize; }
    // Clamped to 1..1000.
    void SetFontSize(int32_t value);
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle value) { _fontStyle = value; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor value) { _alignment = value; }
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { _horizontalOverflow = value; }
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value) { _verticalOverflow = value; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { _lineSpacing = value; }
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool value) { _richText = value; }

    // The size of the whole text on one line per '\n' (no wrapping), in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    // Number of times the block was composed (tests and the bench check that unchanged text is not redone).
    size_t composeCount() const { return _composed; }

    void DrawInCanvas(RenderContext& context, const Canvas& canvas) const override;

private:
    struct Key {
        std::string Text;
        int32_t FontSize = 0;
        FontStyle Style = FontStyle::Regular;
        TextAlignment Align = TextAlignment::Left;
        float Scale = 0.0f;
        float WrapWidth = 0.0f;
        float MaxHeight = 0.0f;
        float LineSpacing = 0.0f;
        bool Rich = false;
        Color Base;
        bool operator==(const Key&) const = default;
    };
    const std::vector<RichText::Span>& Spans() const;
    RichText::Block Measure() const;

    std::string _text;
    int32_t _fontSize = 40;
    FontStyle _fontStyle = FontStyle::Regular;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Overflow;
    float _lineSpacing = 1.0f;
    bool _richText = true;

    mutable Key _made;
    mutable bool _hasMade = false;
    mutable RichText::Block _block;
    mutable size_t _composed = 0;
    mutable std::string _parsedText;
    mutable bool _parsedRich = false;
    mutable bool _parsed = false;
    mutable bool _hasColorTags = false;
    mutable std::vector<RichText::Span> _spans;
};

}  // namespace Engine
