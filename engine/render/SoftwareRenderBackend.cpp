/*
 * Draws quads on the CPU into a 32-bit RGBA surface that can be read back by pixel or written as a
 * PNG. BeginFrame must come first: it creates or resizes the surface and clears it, and without a
 * surface the drawing calls return at once. DrawQuad splits quads with holes into pieces, then
 * sends grey quads down a floating-point path and the others down an integer one. Both take their
 * bounds from SpanOf and blend source over destination. The integer path also caches premultiplied
 * texels per texture, which BeginFrame trims.
 */
#include "engine/render/SoftwareRenderBackend.h"

#include "engine/render/MaskHole.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace Engine {
namespace {
// Channels from 0 to 1. Sample returns straight colour in it, although its bilinear sum is
// premultiplied until the final division.
struct Rgba {
    float r, g, b, a;
};

// floor for the small values of texel coordinates, without a library call on every pixel.
inline int32_t FastFloor(float v) {
    // The cast cuts toward zero, which is one too high for negative fractions: -0.25 becomes 0, 0
    // is greater than -0.25, so the result is -1. Whole values such as -2.0 pass unchanged. The
    // value must fit an int32_t.
    const auto i = static_cast<int32_t>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

// Does no bounds check; Sample clamps the coordinates before calling.
Rgba Texel(const Texture& t, int32_t x, int32_t y) {
    const uint8_t* p = t.pixels().data() + (static_cast<size_t>(y) * t.width() + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// The texture's colour at texel coordinates (tx, ty), never reading outside the region [x0, x1] × [y0, y1].
Rgba Sample(const Texture& t, float tx, float ty, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    if (t.filterMode() == FilterMode::Point) {
        const int32_t ix = std::clamp(static_cast<int32_t>(std::floor(tx)), x0, x1);
        const int32_t iy = std::clamp(static_cast<int32_t>(std::floor(ty)), y0, y1);
        return Texel(t, ix, iy);
    }
    // Bilinear on premultiplied values, so that transparent texels do not darken the edges.
    const float fx = tx - 0.5f, fy = ty - 0.5f;
    // Texel centres lie at .5, hence the half-texel shift. For tx = 3.25, fx is 2.75, so bx = 2
    // and wx = 0.75: texel 2 counts for a quarter and texel 3 for three quarters.
    const float bx = std::floor(fx), by = std::floor(fy);
    const float wx = fx - bx, wy = fy - by;
    const int32_t ax = static_cast<int32_t>(bx), ay = static_cast<int32_t>(by);
    Rgba out{0, 0, 0, 0};
    for (int32_t j = 0; j < 2; ++j) {
        for (int32_t i = 0; i < 2; ++i) {
            const float w = (i ? wx : 1.0f - wx) * (j ? wy : 1.0f - wy);
            if (w <= 0.0f) continue;
            // Neighbours past the region repeat its edge texel, so an adjoining image in the same
            // sheet does not bleed in.
            const Rgba c = Texel(t, std::clamp(ax + i, x0, x1), std::clamp(ay + j, y0, y1));
            out.r += c.r * c.a * w;
            out.g += c.g * c.a * w;
            out.b += c.b * c.a * w;
            out.a += c.a * w;
        }
    }
    // Back to straight colour. With zero alpha the colour sums are zero too and the division has
    // to be skipped.
    if (out.a > 0.0f) {
        out.r /= out.a;
        out.g /= out.a;
        out.b /= out.a;
    }
    return out;
}
}  // namespace

SoftwareRenderBackend::~SoftwareRenderBackend() {
    if (_surface) SDL_FreeSurface(_surface);
}

int32_t SoftwareRenderBackend::width() const { return _surface ? _surface->w : 0; }
int32_t SoftwareRenderBackend::height() const { return _surface ? _surface->h : 0; }

void SoftwareRenderBackend::BeginFrame(int32_t width, int32_t height, Color clearColor) {
    // A size of zero or less becomes one pixel, so the clearing below has a first row to fill and
    // copy.
    width = std::max(1, width);
    height = std::max(1, height);
    if (!_surface || _surface->w != width || _surface->h != height) {
        if (_surface) SDL_FreeSurface(_surface);
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        // On failure _surface is left null, which turns the draw calls of this frame into no-ops.
        if (!_surface) {
            Log::Error(std::string("[SoftwareRenderBackend] Cannot create the frame: ") + SDL_GetError());
            return;
        }
    }
    // Textures not drawn in the last frame are dropped from the premultiplied cache.
    std::erase_if(_premultiplied, [](const auto& entry) { return !entry.second.Used; });
    // The marks are cleared only after trimming; the other way round, each entry would look unused
    // and be thrown away. PremultipliedOf sets the mark again when the texture is drawn.
    for (auto& entry : _premultiplied) entry.second.Used = false;
    const uint8_t c[4] = {Color::ToByte(clearColor.r), Color::ToByte(clearColor.g), Color::ToByte(clearColor.b), 255};
    auto* rows = static_cast<uint8_t*>(_surface->pixels);
    // Fills the first row pixel by pixel and then copies it to the others. Rows are found by
    // pitch, which may be larger than width × 4.
    for (int32_t x = 0; x < width; ++x) std::memcpy(rows + x * 4, c, 4);
    for (int32_t y = 1; y < height; ++y) {
        std::memcpy(rows + static_cast<size_t>(y) * _surface->pitch, rows, static_cast<size_t>(width) * 4);
    }
}

// Returns the cached texels with colour already multiplied by alpha and marks the entry as used.
// They are rebuilt when the version or the size differs from what the entry was made for.
SoftwareRenderBackend::Premultiplied& SoftwareRenderBackend::PremultipliedOf(const Texture& texture) {
    Premultiplied& p = _premultiplied[texture.id()];
    p.Used = true;
    if (p.Version == texture.version() && p.Width == texture.width() && p.Height == texture.height()) return p;
    p.Version = texture.version();
    // The flat-region results describe the old texels, so they must go with them.
    p.Flat.clear();
    p.Width = texture.width();
    p.Height = texture.height();
    const std::vector<uint8_t>& in = texture.pixels();
    p.Texels.resize(in.size());
    for (size_t i = 0; i + 3 < in.size(); i += 4) {
        const uint32_t a = in[i + 3];
        // Adding 127 rounds to the nearest value. Channel 200 at alpha 128 gives 25727 / 255 =
        // 100, and alpha 255 leaves a channel exactly as it was.
        p.Texels[i] = static_cast<uint8_t>((in[i] * a + 127) / 255);
        p.Texels[i + 1] = static_cast<uint8_t>((in[i + 1] * a + 127) / 255);
        p.Texels[i + 2] = static_cast<uint8_t>((in[i + 2] * a + 127) / 255);
        p.Texels[i + 3] = static_cast<uint8_t>(a);
    }
    return p;
}

namespace {

// The screen pixels a quad may cover and the texels it may sample.
struct QuadSpan {
    Vector2 c0, e1, e2;  // first corner; edges along the source's rows and down its columns
    float det = 0;
    int32_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;      // pixels whose centre (x + 0.5) lies inside, clipped
    int32_t sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;  // texel bounds of the source rectangle
};

// False when the quad is degenerate or covers no pixel of a w × h surface.
bool SpanOf(const QuadCommand& q, const Texture* tex, int32_t w, int32_t h, QuadSpan& out) {
    out.c0 = q.Corners[0];
    // Only corners 0, 1 and 3 define the mapping, so the quad is treated as a parallelogram;
    // corner 2 merely widens the bounds below.
    out.e1 = q.Corners[1] - out.c0;
    out.e2 = q.Corners[3] - out.c0;
    out.det = out.e1.x * out.e2.y - out.e1.y * out.e2.x;
    // det is the signed area and is divided by later. A mirrored quad has a negative one and is
    // still drawn, so the test uses the absolute value.
    if (std::fabs(out.det) < 1e-9f) return false;
    float minX = out.c0.x, maxX = out.c0.x, minY = out.c0.y, maxY = out.c0.y;
    for (const Vector2& c : q.Corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (q.Clipped) {
        minX = std::max(minX, q.Clip.xMin());
        maxX = std::min(maxX, q.Clip.xMax());
        minY = std::max(minY, q.Clip.yMin());
        maxY = std::min(maxY, q.Clip.yMax());
    }
    // Edges from 2.5 to 5.5 give x0 = 2 and x1 = 4. A neighbour starting at 5.5 begins at pixel 5,
    // so quads sharing an edge neither overlap nor leave a gap.
    out.x0 = std::max(0, static_cast<int32_t>(std::ceil(minX - 0.5f)));
    out.x1 = std::min(w - 1, static_cast<int32_t>(std::ceil(maxX - 0.5f)) - 1);
    out.y0 = std::max(0, static_cast<int32_t>(std::ceil(minY - 0.5f)));
    out.y1 = std::min(h - 1, static_cast<int32_t>(std::ceil(maxY - 0.5f)) - 1);
    if (out.x0 > out.x1 || out.y0 > out.y1) return false;
    if (tex) {
        out.sx0 = std::clamp(static_cast<int32_t>(std::floor(q.Source.xMin())), 0, tex->width() - 1);
        out.sy0 = std::clamp(static_cast<int32_t>(std::floor(q.Source.yMin())), 0, tex->height() - 1);
        // The end is exclusive in the source and inclusive here: 16 to 32 becomes texels 16 to 31.
        // The lower limit sx0 keeps at least one texel, even for a source of zero width.
        out.sx1 = std::clamp(static_cast<int32_t>(std::ceil(q.Source.xMax())) - 1, out.sx0, tex->width() - 1);
        out.sy1 = std::clamp(static_cast<int32_t>(std::ceil(q.Source.yMax())) - 1, out.sy0, tex->height() - 1);
    }
    return true;
}

}  // namespace

void SoftwareRenderBackend::DrawQuad(const QuadCommand& q) {
    if (q.HoleCount > 0) {
        // The surface is needed here already, for the size passed to DrawPieces.
        if (!_surface) return;
        MaskHole::DrawPieces(q, _surface->w, _surface->h, [this](const QuadCommand& piece) { DrawQuad(piece); });
        return;
    }
    if (q.Gray > 0.0f) {
        DrawQuadExact(q);  // grey needs the straight colour of each texel
    } else {
        DrawQuadFast(q);
    }
}

// Integer drawing for quads without grey. It prepares the tint factors, checks whether the source
// region is a single colour, then takes a row-by-row path for upright quads or a general one for
// rotated and skewed quads.
void SoftwareRenderBackend::DrawQuadFast(const QuadCommand& q) {
    QuadSpan span;
    if (!_surface || !SpanOf(q, q.Image.get(), _surface->w, _surface->h, span)) return;
    // The names bind by position, so this list must follow the field order of QuadSpan; swapping
    // two integer fields there would compile and silently mix up the bounds.
    const auto& [c0, e1, e2, det, x0, x1, y0, y1, sx0, sy0, sx1, sy1] = span;

    // Tint as 0..256 factors on premultiplied values.
    const float ta = std::clamp(q.Tint.a, 0.0f, 1.0f);
    const auto factor = [](float v) { return static_cast<int32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); };
    // Texels are premultiplied, so the colour factors must include the tint's alpha as well: red 1
    // at alpha 0.5 gives fr = 128 and fa = 128. With 256 as full strength, a shift by 8 replaces
    // the division and 255 stays 255.
    const int32_t fr = factor(q.Tint.r * ta), fg = factor(q.Tint.g * ta), fb = factor(q.Tint.b * ta), fa = factor(ta);
    if (fa == 0) return;

    const Texture* tex = q.Image.get();
    Premultiplied* pm = tex ? &PremultipliedOf(*tex) : nullptr;
    const bool bilinear = tex && tex->filterMode() == FilterMode::Bilinear;
    const int32_t tw = tex ? tex->width() : 0;
    const uint8_t* texels = pm ? pm->Texels.data() : nullptr;
    // A source region of one colour draws like a plain quad of that colour (sampling cannot vary inside it).
    uint32_t flatTexel = 0xFFFFFFFFu;
    bool flat = !tex;
    if (tex) {
        // Results are kept per texel rectangle. An empty optional is a result too: it records that
        // the region is not one colour, or is too large to scan, and saves looking again on the
        // next draw.
        auto& known = pm->Flat;
        const std::array<int32_t, 4> key{sx0, sy0, sx1, sy1};
        auto it = known.find(key);
        if (it == known.end()) {
            std::optional<uint32_t> colour;
            uint32_t firstTexel = 0;
            std::memcpy(&firstTexel, texels + (static_cast<size_t>(sy0) * tw + sx0) * 4, 4);
            bool same = (sx1 - sx0 + 1) * (sy1 - sy0 + 1) <= 65536;  // do not scan whole sheets
            for (int32_t ty = sy0; same && ty <= sy1; ++ty) {
                for (int32_t tx = sx0; tx <= sx1; ++tx) {
                    uint32_t t = 0;
                    // Compares the four channels at once; memcpy avoids any assumption about
                    // alignment.
                    std::memcpy(&t, texels + (static_cast<size_t>(ty) * tw + tx) * 4, 4);
                    if (t != firstTexel) {
                        same = false;
                        break;
                    }
                }
            }
            if (same) colour = firstTexel;
            // The limit is applied before the new entry goes in, because clearing afterwards would
            // invalidate the iterator used below. The map thus holds at most 65 regions.
            if (known.size() > 64) known.clear();
            it = known.emplace(key, colour).first;
        }
        if (it->second) {
            flat = true;
            flatTexel = *it->second;
        }
    }

    // Blends one premultiplied source pixel (before the tint) over d.
    auto blend = [&](uint8_t* d, int32_t pr, int32_t pg, int32_t pb, int32_t pa) {
        // Adding 128 before the shift rounds. An opaque texel at fa = 128 gives sa = 128 and
        // leaves 127 parts for the destination, so white over white is 128 + 127 = 255 and does
        // not darken.
        const int32_t sa = (pa * fa + 128) >> 8;
        if (sa <= 0) return;
        const int32_t sr = (pr * fr + 128) >> 8, sg = (pg * fg + 128) >> 8, sb = (pb * fb + 128) >> 8;
        if (sa >= 255) {
            d[0] = static_cast<uint8_t>(std::min(sr, 255));
            d[1] = static_cast<uint8_t>(std::min(sg, 255));
            d[2] = static_cast<uint8_t>(std::min(sb, 255));
            d[3] = 255;
            return;
        }
        const int32_t ia = 255 - sa;
        d[0] = static_cast<uint8_t>(std::min(255, sr + (d[0] * ia + 127) / 255));
        d[1] = static_cast<uint8_t>(std::min(255, sg + (d[1] * ia + 127) / 255));
        d[2] = static_cast<uint8_t>(std::min(255, sb + (d[2] * ia + 127) / 255));
        d[3] = static_cast<uint8_t>(std::min(255, sa + (d[3] * ia + 127) / 255));
    };

    // Unrotated quads (nearly every widget and sprite): u depends on x only and v on y only, so the texel
    // columns and their weights are worked out once per quad and the texel rows once per line.
    if (std::fabs(e1.y) < 1e-6f && std::fabs(e2.x) < 1e-6f) {
        // Neither divisor can be zero here: e1.y and e2.x are almost zero, so the area SpanOf
        // accepted comes from e1.x and e2.y. Either may be negative, so mirrored quads take this
        // path too.
        const float ux = 1.0f / e1.x, vy = 1.0f / e2.y;
        // A member is reused so that its memory survives from one quad to the next.
        std::vector<int32_t>& cols = _columns;
        cols.clear();
        int32_t first = -1;
        for (int32_t x = x0; x <= x1; ++x) {
            const float u = (x + 0.5f - c0.x) * ux;
            if (u < 0.0f || u >= 1.0f) {
                // The covered pixels form one unbroken run, so the first miss after a hit ends the
                // search.
                if (first >= 0) break;
                continue;
            }
            if (first < 0) first = x;
            if (flat) continue;
            const float tx = q.Source.x + u * q.Source.width;
            if (!bilinear) {
                cols.push_back(std::clamp(FastFloor(tx), sx0, sx1) * 4);
            } else {
                // Bilinear columns take three entries: the byte offsets of the left and right
                // texel and the right one's weight out of 256. For tx = 3.25 with no clamping they
                // are 8, 12 and 192.
                const int32_t ax = FastFloor(tx - 0.5f);
                cols.push_back(std::clamp(ax, sx0, sx1) * 4);
                cols.push_back(std::clamp(ax + 1, sx0, sx1) * 4);
                cols.push_back(static_cast<int32_t>((tx - 0.5f - static_cast<float>(ax)) * 256.0f));
            }
        }
        if (first < 0) return;
        // Flat quads stored no columns, so their width is counted again with the same test on u
        // that found the first pixel.
        const int32_t count = !flat ? static_cast<int32_t>(cols.size()) / (bilinear ? 3 : 1)
                                  : [&] {
                                        int32_t n = 0;
                                        for (int32_t x = first; x <= x1; ++x) {
                                            const float u = (x + 0.5f - c0.x) * ux;
                                            if (u < 0.0f || u >= 1.0f) break;
                                            ++n;
                                        }
                                        return n;
                                    }();
        auto* frameRows = static_cast<uint8_t*>(_surface->pixels);
        for (int32_t y = y0; y <= y1; ++y) {
            const float v = (y + 0.5f - c0.y) * vy;
            if (v < 0.0f || v >= 1.0f) continue;
            uint8_t* d = frameRows + static_cast<size_t>(y) * _surface->pitch + static_cast<size_t>(first) * 4;
            if (flat) {
                uint8_t ft[4];
                std::memcpy(ft, &flatTexel, 4);
                // The colour is the same on each row, so a transparent one ends the whole quad and
                // not just this line.
                if (ft[3] == 0) return;
                const int32_t sa = (ft[3] * fa + 128) >> 8;
                if (sa >= 255) {
                    // Opaque: the same four bytes across the span.
                    const uint8_t px[4] = {static_cast<uint8_t>(std::min(255, (ft[0] * fr + 128) >> 8)),
                                           static_cast<uint8_t>(std::min(255, (ft[1] * fg + 128) >> 8)),
                                           static_cast<uint8_t>(std::min(255, (ft[2] * fb + 128) >> 8)), 255};
                    for (int32_t i = 0; i < count; ++i, d += 4) std::memcpy(d, px, 4);
                } else {
                    for (int32_t i = 0; i < count; ++i, d += 4) blend(d, ft[0], ft[1], ft[2], ft[3]);
                }
                continue;
            }
            const float ty = q.Source.y + v * q.Source.height;
            if (!bilinear) {
                const uint8_t* r = texels + static_cast<size_t>(std::clamp(FastFloor(ty), sy0, sy1)) * tw * 4;
                for (int32_t i = 0; i < count; ++i, d += 4) {
                    const uint8_t* t = r + cols[i];
                    if (t[3]) blend(d, t[0], t[1], t[2], t[3]);
                }
                continue;
            }
            const int32_t ay = FastFloor(ty - 0.5f);
            const int32_t wy = static_cast<int32_t>((ty - 0.5f - static_cast<float>(ay)) * 256.0f);
            // The two texel rows around the sample. At the region's edge both clamp to the same
            // row, which then blends with itself.
            const uint8_t* ra = texels + static_cast<size_t>(std::clamp(ay, sy0, sy1)) * tw * 4;
            const uint8_t* rb = texels + static_cast<size_t>(std::clamp(ay + 1, sy0, sy1)) * tw * 4;
            for (int32_t i = 0; i < count; ++i, d += 4) {
                const int32_t ca = cols[3 * i], cb = cols[3 * i + 1], wx = cols[3 * i + 2];
                const uint8_t *a0 = ra + ca, *a1 = ra + cb, *b0 = rb + ca, *b1 = rb + cb;
                uint32_t p00, p10, p01, p11;
                std::memcpy(&p00, a0, 4);
                std::memcpy(&p10, a1, 4);
                std::memcpy(&p01, b0, 4);
                std::memcpy(&p11, b1, 4);
                if (p00 == p10 && p00 == p01 && p00 == p11) {
                    // Inside a flat area of the texture (most of a panel): no weights needed.
                    if (a0[3] == 255 && fa == 256 && fr == 256 && fg == 256 && fb == 256) {
                        // An opaque texel under a full white tint: blending would produce the same
                        // four bytes, so they are copied.
                        std::memcpy(d, &p00, 4);
                    } else if (a0[3]) {
                        blend(d, a0[0], a0[1], a0[2], a0[3]);
                    }
                    continue;
                }
                int32_t out[4];
                for (int k = 0; k < 4; ++k) {
                    // Each pair of weights adds up to 256, so the result is scaled by 65536; 32768
                    // rounds before the shift. With values 100 and 200 in both rows and wx = 192,
                    // top and bottom are 44800 and the result is 175.
                    const int32_t top = a0[k] * (256 - wx) + a1[k] * wx;
                    const int32_t bottom = b0[k] * (256 - wx) + b1[k] * wx;
                    out[k] = (top * (256 - wy) + bottom * wy + 32768) >> 16;
                }
                if (out[3]) blend(d, out[0], out[1], out[2], out[3]);
            }
        }
        return;
    }

    // u and v are linear in x along a row: u = uRow + x·du, v = vRow + x·dv.
    const float du = e2.y / det, dv = -e1.y / det;
    auto* rows = static_cast<uint8_t*>(_surface->pixels);
    for (int32_t y = y0; y <= y1; ++y) {
        const float dy = y + 0.5f - c0.y;
        // The values of u and v for x = 0 in this row, from solving c0 + u·e1 + v·e2 for the pixel
        // centre. The half pixel is included, so whole x steps can be added later.
        const float uRow = ((0.5f - c0.x) * e2.y - dy * e2.x) / det;
        const float vRow = (e1.x * dy - e1.y * (0.5f - c0.x)) / det;
        // The span where 0 ≤ u < 1 and 0 ≤ v < 1, widened by a pixel and then tested exactly.
        float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
        // Narrows lo..hi to where base + x·step runs from 0 to 1. Base -2 and step 0.5 cross at x
        // = 4 and 6, giving 3 to 7 after widening; the exact test in the loop then keeps 4 and 5.
        auto limit = [&](float base, float step) {
            // The coordinate does not change along the row, so the row is either untouched or
            // emptied. It stays empty after the second call, since lo can only rise and hi only
            // fall.
            if (std::fabs(step) < 1e-12f) {
                if (base < 0.0f || base >= 1.0f) hi = lo - 1.0f;
                return;
            }
            float a = (0.0f - base) / step, b = (1.0f - base) / step;
            // With a negative step the crossing at 1 comes before the one at 0.
            if (a > b) std::swap(a, b);
            lo = std::max(lo, std::floor(a) - 1.0f);
            hi = std::min(hi, std::ceil(b) + 1.0f);
        };
        limit(uRow, du);
        limit(vRow, dv);
        if (lo > hi) continue;
        uint8_t* row = rows + static_cast<size_t>(y) * _surface->pitch;
        for (int32_t x = static_cast<int32_t>(lo); x <= static_cast<int32_t>(hi); ++x) {
            const float fx = static_cast<float>(x);
            const float u = uRow + fx * du, v = vRow + fx * dv;
            if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
            // Stays opaque white when there is no texture, so the tint alone gives the colour.
            int32_t pr = 255, pg = 255, pb = 255, pa = 255;  // premultiplied source before the tint
            if (tex) {
                const float tx = q.Source.x + u * q.Source.width, ty = q.Source.y + v * q.Source.height;
                if (!bilinear) {
                    const int32_t ix = std::clamp(FastFloor(tx), sx0, sx1);
                    const int32_t iy = std::clamp(FastFloor(ty), sy0, sy1);
                    const uint8_t* t = texels + (static_cast<size_t>(iy) * tw + ix) * 4;
                    pr = t[0];
                    pg = t[1];
                    pb = t[2];
                    pa = t[3];
                } else {
                    const int32_t ax = FastFloor(tx - 0.5f), ay = FastFloor(ty - 0.5f);
                    const int32_t wx = static_cast<int32_t>((tx - 0.5f - static_cast<float>(ax)) * 256.0f);
                    const int32_t wy = static_cast<int32_t>((ty - 0.5f - static_cast<float>(ay)) * 256.0f);
                    const int32_t xa = std::clamp(ax, sx0, sx1), xb = std::clamp(ax + 1, sx0, sx1);
                    const int32_t ya = std::clamp(ay, sy0, sy1), yb = std::clamp(ay + 1, sy0, sy1);
                    const uint8_t* t00 = texels + (static_cast<size_t>(ya) * tw + xa) * 4;
                    const uint8_t* t10 = texels + (static_cast<size_t>(ya) * tw + xb) * 4;
                    const uint8_t* t01 = texels + (static_cast<size_t>(yb) * tw + xa) * 4;
                    const uint8_t* t11 = texels + (static_cast<size_t>(yb) * tw + xb) * 4;
                    // The four weights add up to 65536. For wx = 128 and wy = 64 they are 24576,
                    // 24576, 8192 and 8192.
                    const int32_t w00 = (256 - wx) * (256 - wy), w10 = wx * (256 - wy), w01 = (256 - wx) * wy,
                                  w11 = wx * wy;
                    pr = (t00[0] * w00 + t10[0] * w10 + t01[0] * w01 + t11[0] * w11 + 32768) >> 16;
                    pg = (t00[1] * w00 + t10[1] * w10 + t01[1] * w01 + t11[1] * w11 + 32768) >> 16;
                    pb = (t00[2] * w00 + t10[2] * w10 + t01[2] * w01 + t11[2] * w11 + 32768) >> 16;
                    pa = (t00[3] * w00 + t10[3] * w10 + t01[3] * w01 + t11[3] * w11 + 32768) >> 16;
                }
                if (pa == 0) continue;
            }
            // The same arithmetic as the blend lambda above; a change to one must be made in both,
            // or a quad would change shade as soon as it is rotated.
            const int32_t sr = (pr * fr + 128) >> 8, sg = (pg * fg + 128) >> 8, sb = (pb * fb + 128) >> 8;
            const int32_t sa = (pa * fa + 128) >> 8;
            if (sa <= 0) continue;
            uint8_t* d = row + x * 4;
            if (sa >= 255) {
                d[0] = static_cast<uint8_t>(std::min(sr, 255));
                d[1] = static_cast<uint8_t>(std::min(sg, 255));
                d[2] = static_cast<uint8_t>(std::min(sb, 255));
                d[3] = 255;
                continue;
            }
            const int32_t ia = 255 - sa;
            d[0] = static_cast<uint8_t>(std::min(255, sr + (d[0] * ia + 127) / 255));
            d[1] = static_cast<uint8_t>(std::min(255, sg + (d[1] * ia + 127) / 255));
            d[2] = static_cast<uint8_t>(std::min(255, sb + (d[2] * ia + 127) / 255));
            d[3] = static_cast<uint8_t>(std::min(255, sa + (d[3] * ia + 127) / 255));
        }
    }
}

// Floating-point drawing on straight colours, used for grey quads. It tests each pixel of the
// bounds and samples the texture directly, without the premultiplied cache.
void SoftwareRenderBackend::DrawQuadExact(const QuadCommand& q) {
    QuadSpan span;
    if (!_surface || !SpanOf(q, q.Image.get(), _surface->w, _surface->h, span)) return;
    const auto& [c0, e1, e2, det, x0, x1, y0, y1, sx0, sy0, sx1, sy1] = span;

    const Texture* tex = q.Image.get();
    const float gray = std::clamp(q.Gray, 0.0f, 1.0f);
    auto* rows = static_cast<uint8_t*>(_surface->pixels);
    for (int32_t y = y0; y <= y1; ++y) {
        uint8_t* row = rows + static_cast<size_t>(y) * _surface->pitch;
        for (int32_t x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - c0.x, dy = y + 0.5f - c0.y;
            // Solves for the position inside the quad. At corner 1, dx and dy equal e1, so u is
            // det / det = 1 and v is 0; the upper limit is excluded, which leaves that edge to a
            // neighbouring quad.
            const float u = (dx * e2.y - dy * e2.x) / det;
            const float v = (e1.x * dy - e1.y * dx) / det;
            if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
            Rgba s{1, 1, 1, 1};
            if (tex) {
                s = Sample(*tex, q.Source.x + u * q.Source.width, q.Source.y + v * q.Source.height, sx0, sy0, sx1,
                           sy1);
            }
            s.r *= q.Tint.r;
            s.g *= q.Tint.g;
            s.b *= q.Tint.b;
            // Alpha is clamped so that the destination's share, 1 - s.a, stays between 0 and 1.
            s.a = std::clamp(s.a * q.Tint.a, 0.0f, 1.0f);
            if (s.a <= 0.0f) continue;
            if (gray > 0.0f) {
                // Grey is taken after the tint, from the tinted colour. White under a red tint has
                // lum = 0.299, and with gray 0.5 it becomes about 0.65 red and 0.15 green and
                // blue.
                const float lum = 0.299f * s.r + 0.587f * s.g + 0.114f * s.b;
                s.r += (lum - s.r) * gray;
                s.g += (lum - s.g) * gray;
                s.b += (lum - s.b) * gray;
            }
            uint8_t* d = row + x * 4;
            const float ia = 1.0f - s.a;
            // The colour is still straight here, so it is multiplied by its alpha in the blend
            // itself.
            d[0] = Color::ToByte(s.r * s.a + d[0] / 255.0f * ia);
            d[1] = Color::ToByte(s.g * s.a + d[1] / 255.0f * ia);
            d[2] = Color::ToByte(s.b * s.a + d[2] / 255.0f * ia);
            d[3] = Color::ToByte(s.a + d[3] / 255.0f * ia);
        }
    }
}

Color SoftwareRenderBackend::GetPixel(int32_t x, int32_t y) const {
    // A position outside the frame, or a call before there is one, gives Color::clear() and reads
    // no memory.
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return Color::clear();
    const auto* p = static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

// Writes the surface as the last draw call left it. A missing frame and a failed write are both
// logged and return false; IMG_SavePNG reports success as 0.
bool SoftwareRenderBackend::SavePng(const std::string& path) const {
    if (!_surface) {
        Log::Error("[SoftwareRenderBackend] No frame to save as \"" + path + "\"");
        return false;
    }
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Error("[SoftwareRenderBackend] Cannot write \"" + path + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
