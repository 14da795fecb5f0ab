/*
 * Paints JSON drawing operations onto a Canvas. DrawOps walks a list, and DrawOp turns an entry
 * into a nested list under a child Transform, a text, or a distance function with a bounding box.
 * PaintShape runs PaintPass on that function, once more beforehand if there is a shadow, and
 * PaintPass turns the distance at each pixel into coverage. Text is rendered by SDL_ttf with fonts
 * cached in _fonts until the destructor. Malformed operations throw, and whatever was painted
 * before the throw stays on the canvas.
 */
#include "tools/artgen/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>

namespace ArtGen {

namespace {

float Rad(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Only a missing key gives the fallback; a key with the wrong type, null included, throws, so a
// typing mistake is not hidden by a default.
float Num(const nlohmann::json& op, const char* key, float fallback) {
    auto it = op.find(key);
    if (it == op.end()) return fallback;
    if (!it->is_number()) throw std::runtime_error(std::string("field '") + key + "' must be a number");
    return it->get<float>();
}

// The message carries the whole operation, so its place in the recipe can be found.
float Req(const nlohmann::json& op, const char* key) {
    auto it = op.find(key);
    if (it == op.end() || !it->is_number())
        throw std::runtime_error(std::string("missing number '") + key + "' in " + op.dump());
    return it->get<float>();
}

// Checks the form of the list only: an empty list passes, and a coordinate that is not a number
// throws from the JSON library.
std::vector<Vec2> Points(const nlohmann::json& op) {
    auto it = op.find("points");
    if (it == op.end() || !it->is_array()) throw std::runtime_error("missing 'points' in " + op.dump());
    std::vector<Vec2> out;
    for (const auto& p : *it) {
        if (!p.is_array() || p.size() != 2) throw std::runtime_error("a point must be [x, y] in " + op.dump());
        out.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return out;
}

// d is the signed distance in canvas pixels, negative inside the shape. A pixel centre exactly on
// the edge gets 0.5, and one 0.2 pixels outside gets 0.3.
float SmoothCoverage(float d, float soft) {
    // Pixel-wide anti-aliasing, or a smooth ramp over `soft` pixels for glows and shadows.
    if (soft <= 1.0f) return std::clamp(0.5f - d, 0.0f, 1.0f);
    // The ramp is centred on the edge. With soft = 8 it is full at d = -4 and gone at d = 4; at d
    // = 2, t is 0.25 and the result about 0.16.
    float t = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Returns a changed copy, so the definition stays intact for the next use with another fill. The
// replacement may be any JSON value, such as a gradient object, and a nested use whose fill is
// "$fill" passes it further down.
nlohmann::json ReplaceFill(const nlohmann::json& value, const nlohmann::json& fill) {
    if (value.is_string() && value.get<std::string>() == "$fill") return fill;
    if (value.is_array() || value.is_object()) {
        nlohmann::json out = value;
        for (auto it = out.begin(); it != out.end(); ++it) *it = ReplaceFill(*it, fill);
        return out;
    }
    return value;
}

}  // namespace

Color ParseColor(const nlohmann::json& value) {
    Color c;
    if (!value.is_string() || !Color::Parse(value.get<std::string>(), c))
        throw std::runtime_error("not a colour: " + value.dump());
    return c;
}

// Rotates, then scales, then moves. With Scale 2, Rotate 90 and Offset (10, 0), the point (1, 0)
// lands on (10, 2).
Vec2 Transform::Apply(Vec2 l) const {
    float c = std::cos(Rad(Rotate)), s = std::sin(Rad(Rotate));
    return {Offset.X + Scale * (c * l.X - s * l.Y), Offset.Y + Scale * (s * l.X + c * l.Y)};
}

// Undoes Apply in reverse order: move back, unscale, then rotate the other way. Scale must not be
// zero.
Vec2 Transform::Invert(Vec2 p) const {
    float c = std::cos(Rad(Rotate)), s = std::sin(Rad(Rotate));
    float x = (p.X - Offset.X) / Scale, y = (p.Y - Offset.Y) / Scale;
    return {c * x + s * y, -s * x + c * y};
}

// The offset is in this transform's local units, so it goes through Apply. Scale 2 at (5, 5)
// followed by scale 3 and offset (1, 1) gives scale 6 at (7, 7). Angles can simply be added
// because the scale is the same on both axes.
Transform Transform::Then(float scale, float rotate, Vec2 offset) const {
    Transform t;
    t.Scale = Scale * scale;
    t.Rotate = Rotate + rotate;
    t.Offset = Apply(offset);
    return t;
}

Painter::Painter(const nlohmann::json& defs, std::string fontDir) : _defs(defs), _fontDir(std::move(fontDir)) {}

// SDL_ttf must still be initialised here, so the painter has to be destroyed before TTF_Quit.
Painter::~Painter() {
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
}

// List order is paint order: later operations cover earlier ones.
void Painter::DrawOps(Canvas& canvas, const nlohmann::json& ops, const Transform& t) {
    if (!ops.is_array()) throw std::runtime_error("'ops' must be a list");
    for (const auto& op : ops) DrawOp(canvas, op, t);
}

void Painter::DrawOp(Canvas& canvas, const nlohmann::json& op, const Transform& t) {
    if (!op.is_object() || !op.contains("op")) throw std::runtime_error("an operation needs 'op': " + op.dump());
    const std::string kind = op["op"].get<std::string>();
    if (kind == "use" || kind == "group") {
        // Scale, rotation and position are all optional; without them the child draws exactly in
        // the parent's space.
        Transform child = t.Then(Num(op, "scale", 1.0f), Num(op, "rotate", 0.0f), {Num(op, "x", 0), Num(op, "y", 0)});
        if (kind == "group") {
            DrawOps(canvas, op.at("ops"), child);
            return;
        }
        const std::string ref = op.at("ref").get<std::string>();
        auto it = _defs.find(ref);
        if (it == _defs.end()) throw std::runtime_error("unknown def '" + ref + "'");
        // A use may colour its definition: every "$fill" inside it takes the use's fill.
        if (op.contains("fill")) {
            DrawOps(canvas, ReplaceFill(*it, op["fill"]), child);
        } else {
            // Nothing is substituted here, so a shape fill of "$fill" in the definition is
            // rejected by ParseColor.
            DrawOps(canvas, *it, child);
        }
        return;
    }
    if (kind == "text") {
        DrawText(canvas, op, t);
        return;
    }
    if (kind == "rect") {
        float x = Req(op, "x"), y = Req(op, "y"), w = Req(op, "w"), h = Req(op, "h");
        float radii[4];
        // "radii" needs at least four entries, as at() throws on a short list; "r" sets one radius
        // for all corners.
        if (op.contains("radii")) {
            for (int i = 0; i < 4; ++i) radii[i] = op["radii"].at(i).get<float>();
        } else {
            std::fill(radii, radii + 4, Num(op, "r", 0.0f));
        }
        // Field and box are both in local units. PaintPass applies the transform, so the shape
        // code below does not deal with scale or rotation.
        PaintShape(canvas, op, t, [=](Vec2 p) { return Sdf::RoundRect(p, x, y, w, h, radii); },
                   {x, y, x + w, y + h});
    } else if (kind == "circle") {
        Vec2 c{Req(op, "x"), Req(op, "y")};
        float r = Req(op, "r");
        PaintShape(canvas, op, t, [=](Vec2 p) { return Sdf::Circle(p, c, r); }, {c.X - r, c.Y - r, c.X + r, c.Y + r});
    } else if (kind == "ellipse") {
        Vec2 c{Req(op, "x"), Req(op, "y")};
        float rx = Req(op, "rx"), ry = Req(op, "ry");
        PaintShape(canvas, op, t, [=](Vec2 p) { return Sdf::Ellipse(p, c, rx, ry); },
                   {c.X - rx, c.Y - ry, c.X + rx, c.Y + ry});
    } else if (kind == "poly" || kind == "star" || kind == "regular") {
        std::vector<Vec2> pts;
        if (kind == "poly") {
            pts = Points(op);
        } else if (kind == "star") {
            // For a star "points" is a count, while for a poly it is the list of corners. A
            // fraction is cut off, so 5.9 means 5.
            pts = Sdf::StarPoints({Req(op, "x"), Req(op, "y")}, Req(op, "r"), Num(op, "inner", 0.45f),
                                  static_cast<int>(Num(op, "points", 5)), Num(op, "rotate", 0));
        } else {
            pts = Sdf::RegularPoints({Req(op, "x"), Req(op, "y")}, Req(op, "r"),
                                     static_cast<int>(Num(op, "sides", 6)), Num(op, "rotate", 0));
        }
        // The box starts inside out, so the first point sets all four sides.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& p : pts) {
            box = {std::min(box.MinX, p.X), std::min(box.MinY, p.Y), std::max(box.MaxX, p.X), std::max(box.MaxY, p.Y)};
        }
        PaintShape(canvas, op, t, [pts](Vec2 p) { return Sdf::Polygon(p, pts); }, box);
    } else if (kind == "line" || kind == "polyline") {
        std::vector<Vec2> pts =
            kind == "line" ? std::vector<Vec2>{{Req(op, "x1"), Req(op, "y1")}, {Req(op, "x2"), Req(op, "y2")}}
                           : Points(op);
        float w = Req(op, "w");
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& p : pts) {
            // The box is widened by w on every side to hold the thickness of the line. A gradient
            // fill spans this widened box too.
            box = {std::min(box.MinX, p.X - w), std::min(box.MinY, p.Y - w), std::max(box.MaxX, p.X + w),
                   std::max(box.MaxY, p.Y + w)};
        }
        PaintShape(canvas, op, t,
                   [pts, w](Vec2 p) {
                       float d = 1e9f;
                       // Taking the nearest segment merges them into one shape, so a
                       // half-transparent line is not painted twice where segments meet. A single
                       // point leaves d at 1e9 and paints nothing.
                       for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, Sdf::Capsule(p, pts[i - 1], pts[i], w));
                       return d;
                   },
                   box);
    } else if (kind == "arc") {
        Vec2 c{Req(op, "x"), Req(op, "y")};
        float r = Req(op, "r"), w = Req(op, "w"), from = Num(op, "from", 0), to = Num(op, "to", 360);
        // The box covers the full circle whatever the angles are, so a gradient does not shift
        // when "from" or "to" changes.
        PaintShape(canvas, op, t, [=](Vec2 p) { return Sdf::Arc(p, c, r, w, from, to); },
                   {c.X - r - w, c.Y - r - w, c.X + r + w, c.Y + r + w});
    } else {
        throw std::runtime_error("unknown op '" + kind + "'");
    }
}

void Painter::PaintShape(Canvas& canvas, const nlohmann::json& op, const Transform& t, const Field& field, Box box) {
    // The shadow goes first so that the shape is painted over it.
    if (op.contains("shadow")) PaintPass(canvas, op, t, field, box, true);
    PaintPass(canvas, op, t, field, box, false);
}

void Painter::PaintPass(Canvas& canvas, const nlohmann::json& op, const Transform& base, const Field& field, Box box,
                        bool shadowPass) {
    Transform t = base;
    // Softness and stroke width are given in local units and scaled here, because coverage is
    // worked out in canvas pixels.
    float soft = Num(op, "soft", 0.0f) * t.Scale;
    const nlohmann::json* fill = op.contains("fill") ? &op["fill"] : nullptr;
    Color shadowColor;
    if (shadowPass) {
        const auto& sh = op["shadow"];
        // The offset passes through the shape's transform, so it scales and turns with the shape:
        // at scale 2 without rotation, the default dy of 2 moves the shadow down 4 pixels.
        t = base.Then(1.0f, 0.0f, {Num(sh, "dx", 0), Num(sh, "dy", 2)});
        t.Rotate = base.Rotate;
        shadowColor = ParseColor(sh.value("color", nlohmann::json("#00000066")));
        // The larger value wins, so a soft shape does not cast a shadow with a harder edge than
        // its own.
        soft = std::max(soft, Num(sh, "soft", 0.0f) * t.Scale);
    }
    const bool erase = op.value("mode", std::string()) == "erase";
    const bool hasStroke = op.contains("stroke") && !shadowPass;
    Color stroke = hasStroke ? ParseColor(op["stroke"]) : Color{};
    float strokeW = Num(op, "strokeWidth", 0.0f) * t.Scale;
    float opacity = Num(op, "opacity", 1.0f);

    // Solid fill, or a gradient over the shape's own bounding box.
    enum class Grad { Solid, Vertical, Horizontal, Radial } grad = Grad::Solid;
    Color c0, c1;
    if (shadowPass) {
        c0 = shadowColor;
    } else if (fill && fill->is_string()) {
        c0 = ParseColor(*fill);
    } else if (fill && fill->is_object()) {
        // The first key found decides the kind of gradient, in the order "top", "left", "inner".
        if (fill->contains("top")) {
            grad = Grad::Vertical;
            c0 = ParseColor((*fill)["top"]);
            c1 = ParseColor((*fill)["bottom"]);
        } else if (fill->contains("left")) {
            grad = Grad::Horizontal;
            c0 = ParseColor((*fill)["left"]);
            c1 = ParseColor((*fill)["right"]);
        } else if (fill->contains("inner")) {
            grad = Grad::Radial;
            c0 = ParseColor((*fill)["inner"]);
            c1 = ParseColor((*fill)["outer"]);
        } else {
            throw std::runtime_error("unknown gradient " + fill->dump());
        }
    } else if (fill) {
        throw std::runtime_error("bad fill " + fill->dump());
    }
    // The shadow pass counts as filled, so a shape with only a stroke still casts a shadow of its
    // whole area.
    const bool hasFill = fill != nullptr || shadowPass;
    if (!hasFill && !hasStroke) return;

    // Pixel bounds: the transformed box corners, grown by the stroke and the soft edge.
    float grow = strokeW + soft + 2.0f;
    // All four corners are transformed because, after rotation, any of them can be the outermost
    // one.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec2 corner : {Vec2{box.MinX, box.MinY}, Vec2{box.MaxX, box.MinY}, Vec2{box.MinX, box.MaxY},
                        Vec2{box.MaxX, box.MaxY}}) {
        Vec2 p = t.Apply(corner);
        minX = std::min(minX, p.X);
        minY = std::min(minY, p.Y);
        maxX = std::max(maxX, p.X);
        maxY = std::max(maxY, p.Y);
    }
    // Limiting the range to the canvas also drops shapes that lie fully outside: the start ends up
    // beyond the end and the loops do not run.
    int x0 = std::max(0, static_cast<int>(std::floor(minX - grow)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY - grow)));
    int x1 = std::min(canvas.Width() - 1, static_cast<int>(std::ceil(maxX + grow)));
    int y1 = std::min(canvas.Height() - 1, static_cast<int>(std::ceil(maxY + grow)));
    // The lower limit keeps the gradient divisions valid for a box with no width or height.
    float bw = std::max(box.MaxX - box.MinX, 1e-6f), bh = std::max(box.MaxY - box.MinY, 1e-6f);
    Vec2 mid{(box.MinX + box.MaxX) * 0.5f, (box.MinY + box.MaxY) * 0.5f};
    // Half the longer side, so a radial gradient reaches its outer colour there and holds it into
    // the corners.
    float radius = std::max(bw, bh) * 0.5f;

    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Samples the pixel centre in local space. Gradients use the same point, so they turn
            // and scale with the shape.
            Vec2 local = t.Invert({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // The field answers in local units. At scale 2 a distance of -0.1 becomes -0.2 pixels,
            // which gives a coverage of 0.7 on a hard edge.
            float d = field(local) * t.Scale;
            if (hasFill) {
                float cov = SmoothCoverage(d, soft) * opacity;
                if (cov > 0.0f) {
                    Color c = c0;
                    switch (grad) {
                        case Grad::Solid: break;
                        case Grad::Vertical: c = Mix(c0, c1, std::clamp((local.Y - box.MinY) / bh, 0.0f, 1.0f)); break;
                        case Grad::Horizontal: c = Mix(c0, c1, std::clamp((local.X - box.MinX) / bw, 0.0f, 1.0f)); break;
                        case Grad::Radial: {
                            float r = std::sqrt((local.X - mid.X) * (local.X - mid.X) + (local.Y - mid.Y) * (local.Y - mid.Y));
                            c = Mix(c0, c1, std::clamp(r / radius, 0.0f, 1.0f));
                            break;
                        }
                    }
                    // Erase takes no colour, so the alpha is multiplied in here; Blend applies it
                    // by itself.
                    if (erase) canvas.Erase(x, y, cov * c.A);
                    else canvas.Blend(x, y, c, cov);
                }
            }
            if (hasStroke && strokeW > 0.0f) {
                // The stroke is centred on the edge, and its inner half covers the fill painted
                // just before. A width of 4 is full up to 1.5 pixels on either side and gone at
                // 2.5; "soft" has no effect on it.
                float cov = std::clamp(0.5f - (std::fabs(d) - strokeW * 0.5f), 0.0f, 1.0f) * opacity;
                if (erase) canvas.Erase(x, y, cov * stroke.A);
                else canvas.Blend(x, y, stroke, cov);
            }
        }
    }
}

// One font is kept open per face and size. _fonts owns it, so callers must not close it and must
// undo any setting they change. Any face other than "regular" gets the bold file.
_TTF_Font* Painter::Font(const std::string& face, int size) {
    auto key = std::make_pair(face, size);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    std::string file = _fontDir + (face == "regular" ? "/DejaVuSans.ttf" : "/DejaVuSans-Bold.ttf");
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
    _fonts[key] = font;
    return font;
}

namespace {

// A rendered text and the inclusive bounds of its visible pixels. MaxX below MinX means nothing
// was inked. Whoever receives it must free Surface.
struct Ink {
    SDL_Surface* Surface = nullptr;
    int MinX = 0, MinY = 0, MaxX = -1, MaxY = -1;
};

// Reads a whole 32-bit pixel, so the surface must have four bytes per pixel.
uint8_t AlphaAt(SDL_Surface* s, int x, int y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
    return a;
}

// Renders white text and finds the box of the pixels it actually inks (for centring by the glyphs' shape).
Ink RenderInk(TTF_Font* font, const std::string& text) {
    Ink ink;
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
    // Brings the text into the 32-bit layout that AlphaAt relies on.
    ink.Surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!ink.Surface) throw std::runtime_error("cannot convert text surface");
    // The minimum starts past the last pixel and the maximum stays at -1, so the first inked pixel
    // sets all four bounds and a blank text remains recognisable as empty.
    ink.MinX = ink.Surface->w;
    ink.MinY = ink.Surface->h;
    SDL_LockSurface(ink.Surface);
    for (int y = 0; y < ink.Surface->h; ++y) {
        for (int x = 0; x < ink.Surface->w; ++x) {
            // Very faint edge pixels are left out so they do not stretch the box and shift the
            // centring.
            if (AlphaAt(ink.Surface, x, y) > 8) {
                ink.MinX = std::min(ink.MinX, x);
                ink.MinY = std::min(ink.MinY, y);
                ink.MaxX = std::max(ink.MaxX, x);
                ink.MaxY = std::max(ink.MaxY, y);
            }
        }
    }
    SDL_UnlockSurface(ink.Surface);
    return ink;
}

void Composite(Canvas& canvas, const Ink& ink, float centreX, float centreY, const Color& color, bool erase) {
    if (ink.MaxX < ink.MinX) return;
    // The + 1 accounts for the width of the last pixel. Ink in columns 3 to 12 has its centre at
    // 8, so for centreX = 50 the surface is shifted by 42 and the ink spans 45 to 55.
    float inkCx = (ink.MinX + ink.MaxX + 1) * 0.5f, inkCy = (ink.MinY + ink.MaxY + 1) * 0.5f;
    int ox = static_cast<int>(std::lround(centreX - inkCx));
    int oy = static_cast<int>(std::lround(centreY - inkCy));
    SDL_LockSurface(ink.Surface);
    for (int y = 0; y < ink.Surface->h; ++y) {
        for (int x = 0; x < ink.Surface->w; ++x) {
            uint8_t a = AlphaAt(ink.Surface, x, y);
            // The loop covers the whole surface, not just the ink box, so the faint pixels ignored
            // in measuring are still painted.
            if (!a) continue;
            if (erase) canvas.Erase(x + ox, y + oy, static_cast<float>(a) / 255.0f * color.A);
            else canvas.Blend(x + ox, y + oy, color, static_cast<float>(a) / 255.0f);
        }
    }
    SDL_UnlockSurface(ink.Surface);
}

}  // namespace

// The transform moves the centre and scales the height, but the glyphs stay upright even under a
// rotation.
void Painter::DrawText(Canvas& canvas, const nlohmann::json& op, const Transform& t) {
    const std::string text = op.at("text").get<std::string>();
    const std::string face = op.value("font", std::string("bold"));
    Vec2 centre = t.Apply({Req(op, "x"), Req(op, "y")});
    float inkHeight = Req(op, "size") * t.Scale;
    Color color = ParseColor(op.value("fill", nlohmann::json("#FFFFFF")));
    const bool erase = op.value("mode", std::string()) == "erase";

    // Measure at a large size once, then open the font at the size whose glyphs ink the asked height.
    constexpr int probe = 256;
    Ink measure = RenderInk(Font(face, probe), text);
    // At least 1, because a text without ink would otherwise give a zero or negative divisor.
    int measured = std::max(1, measure.MaxY - measure.MinY + 1);
    SDL_FreeSurface(measure.Surface);
    // "size" is the height of this text's own ink, not a point size. If the probe inks 192 pixels
    // at 256 and 48 are asked for, the font opens at 256 * 48 / 192 = 64. Texts without tall
    // letters therefore get a larger font for the same "size".
    int size = std::max(4, static_cast<int>(std::lround(probe * inkHeight / static_cast<float>(measured))));
    TTF_Font* font = Font(face, size);

    if (op.contains("stroke")) {
        int outline = std::max(1, static_cast<int>(std::lround(Num(op, "strokeWidth", 4.0f) * t.Scale)));
        TTF_SetFontOutline(font, outline);
        Ink outer = RenderInk(font, text);
        // The font is shared through the cache, so the outline must be reset or the inner text and
        // later texts of this size would be outlined too.
        TTF_SetFontOutline(font, 0);
        Composite(canvas, outer, centre.X, centre.Y, ParseColor(op["stroke"]), erase);
        SDL_FreeSurface(outer.Surface);
    }
    Ink inner = RenderInk(font, text);
    // Painted over the outline, which leaves only its rim visible when the fill is opaque. Both
    // layers are centred by their own ink box, so the wider outline surface needs no extra offset.
    Composite(canvas, inner, centre.X, centre.Y, color, erase);
    SDL_FreeSurface(inner.Surface);
}

}  // namespace ArtGen
