/*
 * Turns marked-up text into styled runs and lays those runs out as one texture. Parse walks the
 * decoded characters with a stack of open tags and starts a new span at each accepted tag.
 * Generate then picks a font per span, breaks the characters into lines, measures the lines and,
 * when asked, paints glyph coverage into a pixel buffer. Measuring and composing go through the
 * same layout, so a measured size matches the texture made from the same spans and settings.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

enum class TagKind { Bold, Colour, Size };
// An entry of the tag stack, innermost last. StyleOf reads Tint only for Colour and Size only for
// Size.
struct OpenTag {
    TagKind Kind;
    Color Tint;
    int32_t Size = 0;
};

// The empty result doubles as a refusal: Parse handles a non-ASCII body like the empty body of
// "<>", and both stay as text.
std::string Narrow(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c > 0x7F) return {};  // tags are plain ASCII; anything else is not a tag
        out.push_back(static_cast<char>(c));
    }
    return out;
}

// Reads two digits per byte in the order red, green, blue, alpha: "FF8000" gives 255, 128, 0 and
// keeps the preset alpha of 255. out is written only on success.
bool ParseHexColour(const std::string& hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int v = 0;
        for (size_t k = i; k < i + 2; ++k) {
            const char c = hex[k];
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        bytes[i / 2] = static_cast<uint8_t>(v);
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

bool ParseSize(const std::string& digits, int32_t& out) {
    // At most four digits keep v within 9999, so the sum can't overflow. Leading zeros pass
    // ("0040" gives 40), while "1001" fails the range check below.
    if (digits.empty() || digits.size() > 4) return false;
    int32_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > 1000) return false;
    out = v;
    return true;
}

// Applies the tag body (between '<' and '>') to the stack; false when it is not a tag we take.
bool ApplyTag(const std::string& body, std::vector<OpenTag>& stack) {
    // Only the top of the stack can be closed. With a bold and then a size tag open, "/b" is
    // refused and both stay open.
    auto closes = [&](TagKind kind) {
        if (stack.empty() || stack.back().Kind != kind) return false;
        stack.pop_back();
        return true;
    };
    if (body == "b") {
        stack.push_back({TagKind::Bold, {}, 0});
        return true;
    }
    if (body == "/b") return closes(TagKind::Bold);
    if (body == "/color") return closes(TagKind::Colour);
    if (body == "/size") return closes(TagKind::Size);
    // rfind with start 0 can match only at the front, so this is a prefix test; the 7 given to
    // substr is the length of "color=#", as 5 is that of "size=" below.
    if (body.rfind("color=#", 0) == 0) {
        Color c;
        if (!ParseHexColour(body.substr(7), c)) return false;
        stack.push_back({TagKind::Colour, c, 0});
        return true;
    }
    if (body.rfind("size=", 0) == 0) {
        int32_t size = 0;
        if (!ParseSize(body.substr(5), size)) return false;
        stack.push_back({TagKind::Size, {}, size});
        return true;
    }
    return false;
}

// Folds the stack from outermost to innermost, so an inner colour or size replaces an outer one,
// while bold stays on once a tag sets it. The outer value returns when the inner tag closes
// because the style is rebuilt from what is left.
RichText::Span StyleOf(const std::vector<OpenTag>& stack) {
    RichText::Span s;
    for (const OpenTag& t : stack) {
        if (t.Kind == TagKind::Bold) s.Bold = true;
        if (t.Kind == TagKind::Colour) {
            s.HasColor = true;
            s.Tint = t.Tint;
        }
        if (t.Kind == TagKind::Size) s.Size = t.Size;
    }
    return s;
}

struct Item {
    char32_t C = 0;
    Font* F = nullptr;
    Color Tint;
    int32_t Kern = 0;  // kerning before this character, against the previous one on the line
};

struct Line {
    std::vector<Item> Items;
    Font* Base = nullptr;  // metrics of an empty line
};

// Takes the larger of the pen position and the furthest ink, since a glyph may reach past its
// advance. One glyph with offsetX 1, width 10 and advance 9 gives 11, not 9, so its last columns
// aren't cut off.
int32_t LineWidth(const std::vector<Item>& items) {
    int32_t pen = 0, right = 0;
    for (const Item& it : items) {
        pen += it.Kern;
        const Font::Glyph& g = it.F->GetGlyph(it.C);
        right = std::max({right, pen + g.offsetX + g.width, pen + g.advance});
        pen += g.advance;
    }
    return std::max(pen, right);
}

// Needed after characters move to a new line: the first one gets 0, because the neighbour it was
// kerned against stayed behind.
void Rekern(std::vector<Item>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].Kern = (i > 0 && items[i - 1].F == items[i].F) ? items[i].F->Kerning(items[i - 1].C, items[i].C) : 0;
    }
}

}  // namespace

std::vector<RichText::Span> RichText::Parse(const std::string& text, bool rich) {
    const std::u32string s = Font::DecodeUtf8(text);
    std::vector<Span> spans;
    if (!rich) {
        // Empty text gives one empty span here and none on the rich path; Generate lays out a
        // single empty line for both.
        spans.push_back({s, false, false, Color::white(), 0});
        return spans;
    }
    std::vector<OpenTag> stack;
    Span current = StyleOf(stack);
    auto flush = [&] {
        if (!current.Text.empty()) spans.push_back(current);
        current = StyleOf(stack);
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == U'<') {
            // A '<' that starts no tag is added as a character and the scan goes on right after
            // it. In "a<b <b>c" the first '<' pairs with the only '>' and its body "b <b" is
            // refused, yet the inner "<b>" is still found later.
            const size_t close = s.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                const std::string body = Narrow(s.substr(i + 1, close - i - 1));
                // The tag is tried on a copy, which replaces the stack only when accepted. Text
                // gathered so far is pushed first, in its old style; between two adjacent tags
                // there is none, so no empty span appears.
                std::vector<OpenTag> next = stack;
                if (!body.empty() && ApplyTag(body, next)) {
                    current.Text.empty() ? void() : spans.push_back(current);
                    stack = std::move(next);
                    current = StyleOf(stack);
                    i = close + 1;
                    continue;
                }
            }
        }
        current.Text.push_back(s[i]);
        ++i;
    }
    flush();
    return spans;
}

RichText::Block RichText::Generate(const std::vector<Span>& spans, const Settings& settings, bool compose) {
    Block block;
    // A zero, negative or non-finite scale counts as 1. At scale 1.5 a size of 40 asks for a 60
    // pixel font.
    const float scale = settings.Scale > 0.0f && std::isfinite(settings.Scale) ? settings.Scale : 1.0f;
    auto fontFor = [&](const Span& span) {
        const int32_t size = span.Size > 0 ? span.Size : settings.FontSize;
        const int32_t px = std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(size) * scale)));
        // Bold replaces the style from the settings; the two aren't combined.
        const FontStyle style = span.Bold ? FontStyle::Bold : settings.Style;
        return Font::Get(style, px);
    };
    Span plain;
    // The plain font gives an empty first line its height, so empty text still measures one line
    // high. Without a font the block goes back with zero size.
    Font* baseFont = fontFor(plain);
    if (!baseFont) return block;

    // Break into lines at '\n', then wrap.
    std::vector<Line> lines(1);
    lines.back().Base = baseFont;
    for (const Span& span : spans) {
        Font* f = fontFor(span);
        if (!f) return block;
        const Color tint = span.HasColor ? span.Tint : settings.BaseColor;
        for (char32_t c : span.Text) {
            // Dropped before it can be measured or kerned, so "\r\n" makes one line break.
            if (c == U'\r') continue;
            if (c == U'\n') {
                lines.emplace_back();
                lines.back().Base = f;
                continue;
            }
            Line& line = lines.back();
            if (line.Items.empty()) line.Base = f;
            Item it{c, f, tint, 0};
            if (!line.Items.empty() && line.Items.back().F == f) it.Kern = f->Kerning(line.Items.back().C, c);
            line.Items.push_back(it);
            // A lone character stays on its line even when it is too wide, so every break leaves
            // something behind or drops a space. A space may overhang the edge; the next visible
            // character then breaks at it.
            if (settings.WrapWidth > 0.0f && line.Items.size() > 1 &&
                static_cast<float>(LineWidth(line.Items)) > settings.WrapWidth + 0.5f && c != U' ') {
                // Break at the last space before this character, else before the character itself.
                size_t cut = line.Items.size() - 1;
                // If "ab cd" overflows at 'd', cut is 2: "ab" stays, "cd" moves down and the space
                // goes to neither line. In "abcd" no space is found, so cut stays 3 and only "d"
                // moves.
                for (size_t k = line.Items.size() - 1; k-- > 0;) {
                    if (line.Items[k].C == U' ') {
                        cut = k;
                        break;
                    }
                }
                Line next;
                next.Base = f;
                const bool atSpace = line.Items[cut].C == U' ';
                next.Items.assign(line.Items.begin() + static_cast<std::ptrdiff_t>(cut + (atSpace ? 1 : 0)),
                                  line.Items.end());
                line.Items.resize(cut);
                // Spaces at the end of the broken line take no room.
                while (!line.Items.empty() && line.Items.back().C == U' ') line.Items.pop_back();
                if (line.Items.empty() && !atSpace) line.Items.swap(next.Items);
                Rekern(next.Items);
                if (!next.Items.empty() || atSpace) lines.push_back(std::move(next));
            }
        }
    }

    // Vertical metrics per line: the largest ascent and descent of its fonts.
    struct Metrics {
        int32_t Ascent = 0, Descent = 0, Skip = 0, Width = 0, Top = 0;
    };
    std::vector<Metrics> m(lines.size());
    int32_t y = 0, height = 0, width = 1;
    size_t kept = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        Metrics& k = m[li];
        // Ascent and descent are maximised separately because fonts share a baseline: ascent 30 of
        // height 40 beside ascent 12 of height 24 gives 30 and 12, so the line is 42 high, taller
        // than either font.
        auto take = [&](Font* f) {
            k.Ascent = std::max(k.Ascent, f->ascent());
            k.Descent = std::max(k.Descent, f->height() - f->ascent());
            k.Skip = std::max(k.Skip, f->lineSkip());
        };
        take(lines[li].Base);
        for (const Item& it : lines[li].Items) take(it.F);
        k.Width = LineWidth(lines[li].Items);
        k.Top = y;
        const int32_t bottom = y + k.Ascent + k.Descent;
        // The first line is kept even when it is too tall. On a break, kept, height and width
        // still describe the last line that fitted.
        if (settings.MaxHeight > 0.0f && li > 0 && static_cast<float>(bottom) > settings.MaxHeight + 0.5f) break;
        kept = li + 1;
        height = bottom;
        width = std::max(width, k.Width);
        // At least 1, so even a zero or negative LineSpacing moves the next line down.
        y += std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(k.Skip) * settings.LineSpacing)));
    }
    block.Width = width;
    block.Height = std::max(1, height);
    block.Lines = static_cast<int32_t>(kept);
    bool inked = false;
    // Text of spaces alone keeps its measured size but gets no texture.
    for (size_t li = 0; li < kept && !inked; ++li) {
        for (const Item& it : lines[li].Items) {
            if (it.C != U' ') inked = true;
        }
    }
    if (!compose || !inked) return block;

    auto texture = Texture::Create(block.Width, block.Height, FilterMode::Bilinear);
    std::vector<uint8_t> px(static_cast<size_t>(block.Width) * block.Height * 4, 0);
    for (size_t li = 0; li < kept; ++li) {
        const Metrics& k = m[li];
        int32_t pen = 0;
        // Lines are aligned within the widest kept line: a 150 pixel line in a 200 pixel block
        // starts at 25 when centred.
        if (settings.Align == TextAlignment::Center) pen = (block.Width - k.Width) / 2;
        if (settings.Align == TextAlignment::Right) pen = block.Width - k.Width;
        for (const Item& it : lines[li].Items) {
            pen += it.Kern;
            const Font::Glyph& g = it.F->GetGlyph(it.C);
            // Puts glyphs on the shared baseline: with a line ascent of 40, a font of ascent 30
            // starts 10 pixels lower.
            const int32_t top = k.Top + k.Ascent - it.F->ascent();
            const uint8_t r = Color::ToByte(it.Tint.r), gg = Color::ToByte(it.Tint.g), b = Color::ToByte(it.Tint.b);
            const float alpha = std::clamp(it.Tint.a, 0.0f, 1.0f);
            for (int32_t gy = 0; gy < g.height; ++gy) {
                const int32_t ty = top + gy;
                if (ty < 0 || ty >= block.Height) continue;
                for (int32_t gx = 0; gx < g.width; ++gx) {
                    const int32_t tx = pen + g.offsetX + gx;
                    // Ink can start left of the block through a negative offset, so this test and
                    // the one on ty keep the index into px in range.
                    if (tx < 0 || tx >= block.Width) continue;
                    const uint8_t cover = g.alpha[static_cast<size_t>(gy) * g.width + gx];
                    if (cover == 0) continue;
                    const auto a = static_cast<uint8_t>(static_cast<float>(cover) * alpha + 0.5f);
                    uint8_t* p = &px[(static_cast<size_t>(ty) * block.Width + tx) * 4];
                    // Where glyphs overlap, the stronger alpha wins with its own colour and a tie
                    // goes to the later glyph. The values aren't blended, so a faint edge can't
                    // wipe out a solid stroke.
                    if (a >= p[3]) {
                        p[0] = r;
                        p[1] = gg;
                        p[2] = b;
                        p[3] = a;
                    }
                }
            }
            pen += g.advance;
        }
    }
    texture->SetPixels(std::move(px));
    block.Image = std::move(texture);
    return block;
}

}  // namespace Engine
