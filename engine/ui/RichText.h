#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace Engine {

// The rich-text subset of canvas texts and how a text block is laid out from cached glyphs.
//
// Tags: <b>…</b> bold, <color=#RRGGBB>…</color> or <color=#RRGGBBAA>…</color>, <size=N>…</size> (N canvas units,
// 1..1000). Tags nest; a closing tag closes the innermost open tag of its kind only when that one is the
// innermost of all. Anything else that starts with '<' (an unknown tag, a bad value, a stray closing tag, a '<'
// without '>') is drawn as written. Open tags left at the end apply to the end.
class RichText {
public:
    // A run of characters in one style.
    struct Span {
        std::u32string Text;
        bool Bold = false;
        bool HasColor = false;  // else the text's own colour
        Color Tint = Color::white();
        int32_t Size = 0;  // canvas units; 0 = the text's own size
    };
    // The spans of a text (UTF-8); without rich the whole text is one plain span.
    static std::vector<Span> Parse(const std::string& text, bool rich);

    // How a block is laid out: sizes in canvas units, lengths in raster pixels.
    struct Settings {
        int32_t FontSize = 40;
        FontStyle Style = FontStyle::Regular;
        float Scale = 1.0f;        // raster pixels per canvas unit
        float WrapWidth = 0.0f;    // pixels; 0 or less: lines break only at '\n'
        float MaxHeight = 0.0f;    // pixels; lines below it are dropped; 0 or less: no limit
        float LineSpacing = 1.0f;  // times the line distance of the line's largest font
        TextAlignment Align = TextAlignment::Left;
        Color BaseColor = Color::white();  // the colour baked into spans without their own
    };
    struct Block {
        std::shared_ptr<Texture> Image;  // nullptr when nothing is drawn (empty text, no font) or when measuring
        int32_t Width = 0;               // pixels
        int32_t Height = 0;
        int32_t Lines = 0;
    };
    // Lays the spans out; with compose the block's texture is made (white-on-clear unless spans carry colour).
    static Block Generate(const std::vector<Span>& spans, const Settings& settings, bool compose);
};

}  // namespace Engine
