#pragma once
#include <utility>
#include <vector>

namespace ArtGen {

struct Vec2 {
    float X = 0, Y = 0;
};

// Signed distances (negative inside) of the primitive shapes the recipes draw with. Distances are in the
// shape's own units; the painter scales them to pixels for anti-aliasing.
namespace Sdf {
float Circle(Vec2 p, Vec2 c, float r);
float Ellipse(Vec2 p, Vec2 c, float rx, float ry);
// Axis-aligned box from (x, y) with size (w, h); corner radii top-left, top-right, bottom-right, bottom-left.
float RoundRect(Vec2 p, float x, float y, float w, float h, const float radii[4]);
float Polygon(Vec2 p, const std::vector<Vec2>& points);
// A segment with rounded caps and the given thickness.
float Capsule(Vec2 p, Vec2 a, Vec2 b, float thickness);
// An arc of the circle (c, r) from angle `from` to `to` (degrees, 0 = +x, growing towards +y), with round caps.
float Arc(Vec2 p, Vec2 c, float r, float thickness, float from, float to);

// Corner points of a star and of a regular polygon (first point straight up, turned by `rotate` degrees).
std::vector<Vec2> StarPoints(Vec2 c, float r, float innerRatio, int points, float rotate);
std::vector<Vec2> RegularPoints(Vec2 c, float r, int sides, float rotate);
}  // namespace Sdf

}  // namespace ArtGen
