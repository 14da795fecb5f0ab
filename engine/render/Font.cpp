/*
 * Opens fonts by style and pixel size and turns text into white textures whose alpha holds the
 * letter shapes. Get keeps every font it opens in a shared cache, and each font keeps the glyphs
 * it has rendered. RenderText decodes the text, splits it into lines and measures them to size the
 * texture, then walks the lines again to copy the glyphs in. Both walks must move the pen in the
 * same way, or letters would miss their place or be cut off.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/Log.h"

namespace Engine {
namespace {
std::string& FontDir() {
    static std::string dir = "/usr/share/fonts/truetype/dejavu";
    return dir;
}

// Owns the fonts. Entries are added but not removed, so a pointer returned by Get stays good until
// the program's statics are destroyed.
std::map<std::pair<int, int32_t>, std::unique_ptr<Font>>& Cache() {
    static std::map<std::pair<int, int32_t>, std::unique_ptr<Font>> cache;
    return cache;
}

const char* FileOf(FontStyle style) { return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }
}  // namespace

const std::string& Font::Directory() { return FontDir(); }
// Affects fonts opened from now on: the cache key has no folder in it, so a style and size already
// opened keeps its font.
void Font::SetDirectory(std::string dir) { FontDir() = std::move(dir); }

Font* Font::Get(FontStyle style, int32_t pixelSize) {
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(static_cast<int>(style), pixelSize);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        static bool reported = false;
        if (!reported) Log::Error(std::string("[Font] Cannot start the font system: ") + TTF_GetError());
        reported = true;
        return nullptr;
    }
    const std::string path = FontDir() + "/" + FileOf(style);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        static std::set<std::string> reported;
        // Each path is logged once, but the failure is not cached, so the next call tries to open
        // the file again.
        if (reported.insert(path).second) {
            Log::Error("[Font] Cannot open \"" + path + "\": " + TTF_GetError() + " (install fonts-dejavu-core)");
        }
        return nullptr;
    }
    TTF_SetFontKerning(font, 1);
    auto made = std::unique_ptr<Font>(new Font(font, pixelSize));
    // Taken before the move, which leaves `made` empty.
    Font* raw = made.get();
    cache.emplace(key, std::move(made));
    return raw;
}

Font::~Font() {
    // The cache is destroyed at program exit, when SDL_ttf may already be shut down; a font must
    // not be closed after that.
    if (_font && TTF_WasInit()) TTF_CloseFont(_font);
}

int32_t Font::lineSkip() const { return TTF_FontLineSkip(_font); }
int32_t Font::height() const { return TTF_FontHeight(_font); }
int32_t Font::ascent() const { return TTF_FontAscent(_font); }

std::u32string Font::DecodeUtf8(const std::string& text) {
    std::u32string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        int extra = 0;
        char32_t cp = 0;
        // The lead byte gives the first bits and the number of bytes that follow. For C3 A9, cp
        // starts as 3 with one extra byte, then (3 << 6) | 0x29 gives 0xE9, "é".
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            // A continuation byte without a lead, or a byte from F8 up, becomes one replacement
            // character.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // The bounds test comes first, so a sequence cut off by the end of the text is not
            // read past it.
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // A code point written with more bytes than it needs is refused: C0 AF would give 0x2F,
        // which fits in one byte.
        const bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Moves on by one byte, not by the whole sequence, so what follows a broken lead
            // survives: C3 41 gives a replacement character and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

const Font::Glyph& Font::GetGlyph(char32_t c) {
    if (auto it = _glyphs.find(c); it != _glyphs.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(_font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) == 0) {
        g.advance = advance;
        // SDL_ttf lays a one-glyph text out with the pen at x = 0, shifted right by any negative bearing.
        g.offsetX = std::min(0, minx);
    }
    const SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(_font, static_cast<Uint32>(c), white)) {
        // RGBA32 has the bytes in the order R, G, B, A on every platform, so alpha is byte 3 of
        // each pixel.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (rgba) {
            g.width = rgba->w;
            g.height = rgba->h;
            g.alpha.resize(static_cast<size_t>(g.width) * g.height);
            SDL_LockSurface(rgba);
            for (int32_t y = 0; y < g.height; ++y) {
                // The pitch is the row length in bytes and may include padding, so rows are not
                // assumed to be width × 4 apart.
                const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
                for (int32_t x = 0; x < g.width; ++x) g.alpha[static_cast<size_t>(y) * g.width + x] = row[x * 4 + 3];
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
    }
    // Stored even when measuring or rendering failed, so a glyph the font cannot give is not tried
    // again.
    return _glyphs.emplace(c, std::move(g)).first->second;
}

int32_t Font::Kerning(char32_t previous, char32_t c) const {
    // 0 means there is no previous character, as at the start of a line.
    if (previous == 0) return 0;
    return TTF_GetFontKerningSizeGlyphs32(_font, static_cast<Uint32>(previous), static_cast<Uint32>(c));
}

int32_t Font::MeasureLine(const std::u32string& line) {
    int32_t pen = 0, right = 0;
    char32_t previous = 0;
    for (char32_t c : line) {
        pen += Kerning(previous, c);
        const Glyph& g = GetGlyph(c);
        // A glyph's pixels can reach past its advance: at pen 10 with offset -1, width 9 and
        // advance 7 they end at 18, while the pen stops at 17.
        right = std::max({right, pen + g.offsetX + g.width, pen + g.advance});
        pen += g.advance;
        previous = c;
    }
    return std::max(right, pen);
}

std::shared_ptr<Texture> Font::RenderText(const std::string& text, TextAlignment alignment, float lineSpacing) {
    if (text.empty()) return nullptr;
    // Begins with one line and each newline opens another, so "a\n" has two, the empty one still
    // adding height. Carriage returns are dropped, so both line-ending styles look the same.
    std::vector<std::u32string> lines(1);
    for (char32_t c : DecodeUtf8(text)) {
        if (c == U'\n') {
            lines.emplace_back();
        } else if (c != U'\r') {
            lines.back().push_back(c);
        }
    }
    std::vector<int32_t> widths;
    // Starts at 1 so that text without any width still gets a valid texture.
    int32_t width = 1;
    for (const auto& line : lines) {
        widths.push_back(MeasureLine(line));
        width = std::max(width, widths.back());
    }
    // Rounded to the nearest pixel: 28 × 1.2 = 33.6 becomes 34. The minimum of 1 keeps lines
    // running downward even for a zero or negative spacing.
    const int32_t skip = std::max(1, static_cast<int32_t>(static_cast<float>(lineSkip()) * lineSpacing + 0.5f));
    const int32_t boxHeight = height();
    // The last line needs its full height, not a skip: three lines with skip 34 and height 30 take
    // 2 × 34 + 30 = 98.
    const int32_t total = skip * static_cast<int32_t>(lines.size() - 1) + boxHeight;
    auto texture = Texture::Create(width, std::max(1, total), FilterMode::Bilinear);
    std::vector<uint8_t> px(static_cast<size_t>(texture->width()) * texture->height() * 4, 0);
    // Transparent pixels are white too, so bilinear filtering does not blend dark fringes into the
    // letter edges.
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    for (size_t li = 0; li < lines.size(); ++li) {
        int32_t pen = 0;
        // In a texture 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        if (alignment == TextAlignment::Center) pen = (width - widths[li]) / 2;
        if (alignment == TextAlignment::Right) pen = width - widths[li];
        const int32_t top = static_cast<int32_t>(li) * skip;
        char32_t previous = 0;
        for (char32_t c : lines[li]) {
            pen += Kerning(previous, c);
            const Glyph& g = GetGlyph(c);
            for (int32_t y = 0; y < g.height; ++y) {
                const int32_t ty = top + y;
                if (ty < 0 || ty >= texture->height()) continue;
                for (int32_t x = 0; x < g.width; ++x) {
                    const int32_t tx = pen + g.offsetX + x;
                    // offsetX can be negative, so tx can be as well; such pixels are dropped
                    // instead of landing in another row or outside the buffer.
                    if (tx < 0 || tx >= texture->width()) continue;
                    uint8_t& a = px[(static_cast<size_t>(ty) * texture->width() + tx) * 4 + 3];
                    // Glyph boxes may overlap through kerning or tight line spacing. Keeping the
                    // larger alpha stops an empty corner from erasing its neighbour.
                    a = std::max(a, g.alpha[static_cast<size_t>(y) * g.width + x]);
                }
            }
            pen += g.advance;
            previous = c;
        }
    }
    texture->SetPixels(std::move(px));
    return texture;
}

}  // namespace Engine
