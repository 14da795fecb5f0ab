#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

enum class FontStyle { Regular, Bold };
// How the lines of a text line up with each other.
enum class TextAlignment { Left, Center, Right };

// A DejaVu Sans face at one pixel size, through SDL2_ttf, with a glyph cache: each character is rasterised once
// (white, coverage in alpha) and text is composed from the cached glyphs with the font's kerning. Fonts are
// opened on first use and kept for the run.
class Font {
public:
    // The cached font of that style and pixel size (clamped to 1..512); nullptr (logged once) when the font file
    // cannot be opened.
    static Font* Get(FontStyle style, int32_t pixelSize);
    // The folder of the font files (default /usr/share/fonts/truetype/dejavu, where fonts-dejavu-core puts them).
    static const std::string& Directory();
    static void SetDirectory(std::string dir);

    // The text (UTF-8; lines split at '\n'; invalid bytes show as U+FFFD) in white on transparent, lines aligned
    // within the block; nullptr for an empty text. lineSpacing multiplies the font's line distance.
    std::shared_ptr<Texture> RenderText(const std::string& text, TextAlignment alignment,
                                        float lineSpacing = 1.0f);
    // The width in pixels of one line of text (no line breaks considered).
    int32_t MeasureLine(const std::u32string& line);
    int32_t pixelSize() const { return _pixelSize; }
    // Distance between baselines in pixels.
    int32_t lineSkip() const;
    // Height of one line's box in pixels.
    int32_t height() const;
    // Number of glyphs rasterised so far.
    size_t cachedGlyphs() const { return _glyphs.size(); }

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // UTF-8 to code points (invalid sequences become U+FFFD).
    static std::u32string DecodeUtf8(const std::string& text);

    // One cached glyph: a white bitmap (coverage in alpha) as tall as the font's line box, its top at the ascent.
    struct Glyph {
        int32_t offsetX = 0;  // where the bitmap's left edge sits relative to the pen
        int32_t advance = 0;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> alpha;
    };
    // The glyph of a character, rasterised on first use and kept (canvas texts compose their lines from these).
    const Glyph& GetGlyph(char32_t c);
    // The kerning between two characters in pixels (0 after no character).
    int32_t Kerning(char32_t previous, char32_t c) const;
    // Pixels from the top of the line box to the baseline.
    int32_t ascent() const;

private:
    Font(TTF_Font* font, int32_t pixelSize) : _font(font), _pixelSize(pixelSize) {}

    TTF_Font* _font;
    int32_t _pixelSize;
    std::map<char32_t, Glyph> _glyphs;
};

}  // namespace Engine
