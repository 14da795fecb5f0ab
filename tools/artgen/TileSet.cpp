/*
 * Renders one tile pixel by pixel from a rounded box whose distance value decides coverage,
 * outline, body and bevel. A side with a neighbour has its box edge moved well outside the canvas,
 * so that neither outline nor rounding shows there. Grain is mixed into the body first, then the
 * bevel, then the outline, and the recipe's overlay is painted last through the Painter.
 */
#include "tools/artgen/TileSet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/Shapes.h"

namespace ArtGen {

namespace {
// A missing key takes the fallback through the same parser, so a malformed colour in the recipe
// still throws.
Color ColorOr(const nlohmann::json& recipe, const char* key, const char* fallback) {
    return ParseColor(recipe.value(key, nlohmann::json(fallback)));
}
}  // namespace

Canvas TileSet::Draw(const nlohmann::json& recipe, int outlineId, Painter& painter) {
    const int size = recipe.value("size", 112);
    const float inset = recipe.value("inset", 3.0f);
    const float radius = recipe.value("radius", 20.0f);
    const float outlineW = recipe.value("outlineWidth", 5.0f);
    const float bevel = recipe.value("bevel", 0.0f);
    const Color fill = ColorOr(recipe, "fill", "#FFFFFF");
    const Color outline = ColorOr(recipe, "outline", "#000000");
    const Color light = ColorOr(recipe, "light", "#FFFFFF");
    const Color dark = ColorOr(recipe, "dark", "#000000");

    const bool up = outlineId & 8, right = outlineId & 4, down = outlineId & 2, left = outlineId & 1;
    const float s = static_cast<float>(size);
    // With the defaults this is 40 + 5 + 3 = 48: an open left side starts at -48 and its corners
    // end at -28, outside the tile. A closed left side starts at 3.
    const float ext = radius * 2.0f + outlineW + inset;  // pushes an open side's corners out of the tile
    const float x0 = left ? -ext : inset, x1 = right ? s + ext : s - inset;
    const float y0 = up ? -ext : inset, y1 = down ? s + ext : s - inset;
    const float radii[4] = {radius, radius, radius, radius};
    auto field = [&](float x, float y) { return Sdf::RoundRect({x, y}, x0, y0, x1 - x0, y1 - y0, radii); };

    // Wood-like grain: wavy lines periodic in the tile size, so neighbouring tiles continue each other.
    const nlohmann::json* grain = recipe.contains("grain") ? &recipe["grain"] : nullptr;
    int grainLines = 0;
    float grainAmp = 0, grainWidth = 0;
    Color grainColor;
    if (grain) {
        // Rounding to a whole number of lines keeps the pattern periodic from top to bottom. A
        // size of 112 with spacing 15 gives 7 lines, which are then spaced 16 apart.
        grainLines = std::max(1, static_cast<int>(std::lround(s / grain->value("spacing", 16.0f))));
        grainAmp = grain->value("amp", 3.0f);
        grainWidth = grain->value("width", 2.0f);
        grainColor = ParseColor(grain->value("color", nlohmann::json("#00000040")));
    }
    const float lightX = -0.45f, lightY = -0.89f;  // light from the upper left

    Canvas canvas(size, size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
            float d = field(x, y);
            // Turns distance into coverage over a ramp one pixel wide: a pixel centre right on the
            // edge gets 0.5, and one half a pixel outside gets nothing.
            float outer = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (outer <= 0.0f) continue;
            float inner = std::clamp(0.5f - (d + outlineW), 0.0f, 1.0f);
            Color body = fill;
            if (grain) {
                float spacing = s / static_cast<float>(grainLines);
                for (int k = 0; k < grainLines; ++k) {
                    float phase = static_cast<float>(k) * 1.7f;
                    // Lines make one or two full waves across the tile, so each leaves the right
                    // edge at the height where it enters on the left. A fractional number of waves
                    // would break the seam.
                    float cy = spacing * (static_cast<float>(k) + 0.5f) +
                               grainAmp * std::sin(2.0f * std::numbers::pi_v<float> * x / s * ((k % 2) + 1) + phase);
                    float cov = std::clamp(grainWidth * 0.5f + 0.5f - std::fabs(y - cy), 0.0f, 1.0f);
                    // The grain takes the body's alpha and uses its own only as mixing strength,
                    // so it tints the body without making it more transparent.
                    body = Mix(body, Color{grainColor.R, grainColor.G, grainColor.B, body.A}, cov * grainColor.A);
                }
            }
            float depth = -(d + outlineW);  // distance inside the outline
            if (bevel > 0.0f && depth < bevel) {
                // The change of the field across one pixel gives the outward direction of the
                // nearest edge. A top edge points to (0, -1), so k is 0.89 and it is lightened; a
                // bottom edge gets -0.89 and is darkened.
                float nx = field(x + 0.5f, y) - field(x - 0.5f, y);
                float ny = field(x, y + 0.5f) - field(x, y - 0.5f);
                float len = std::sqrt(nx * nx + ny * ny);
                if (len > 1e-5f) {
                    float k = (nx * lightX + ny * lightY) / len;
                    float strength = 1.0f - std::clamp(depth / bevel, 0.0f, 1.0f);
                    // Squaring makes the bevel fade quickly: halfway through its width the
                    // strength is 0.25, not 0.5.
                    strength *= strength;
                    body = k > 0 ? Mix(body, Color{light.R, light.G, light.B, body.A}, k * strength * light.A)
                                 : Mix(body, Color{dark.R, dark.G, dark.B, body.A}, -k * strength * dark.A);
                }
            }
            Color c = Mix(outline, body, inner);
            canvas.Blend(px, py, c, outer);
        }
    }
    if (recipe.contains("overlay")) {
        // Marks are drawn in a 100 × 100 view of the cell.
        Transform t;
        t.Scale = s / 100.0f;
        painter.DrawOps(canvas, recipe["overlay"], t);
    }
    return canvas;
}

}  // namespace ArtGen
