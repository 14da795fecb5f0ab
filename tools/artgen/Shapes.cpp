/*
 * Computes how far a point lies from the edge of each primitive, negative inside, and lists the
 * corners of stars and regular polygons. The corner builders return plain point lists, so their
 * result can go straight into Polygon, which closes the outline itself. Angles are in degrees and
 * y grows downward throughout. The functions share no state, so they can be called in any order.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ArtGen::Sdf {

namespace {
float Length(float x, float y) { return std::sqrt(x * x + y * y); }
float Dot(Vec2 a, Vec2 b) { return a.X * b.X + a.Y * b.Y; }
Vec2 Sub(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
float ToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
}  // namespace

float Circle(Vec2 p, Vec2 c, float r) { return Length(p.X - c.X, p.Y - c.Y) - r; }

// Approximates the distance by dividing the scaled implicit equation by its gradient; it is zero
// exactly on the edge. With rx 10 and ry 5, a point 20 to the right gives k0 = 2, k1 = 0.2 and 2 ×
// 1 / 0.2 = 10. At the centre k1 is zero, so the division is skipped.
float Ellipse(Vec2 p, Vec2 c, float rx, float ry) {
    float x = p.X - c.X, y = p.Y - c.Y;
    float k0 = Length(x / rx, y / ry);
    float k1 = Length(x / (rx * rx), y / (ry * ry));
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1.0f) / k1;
}

float RoundRect(Vec2 p, float x, float y, float w, float h, const float radii[4]) {
    float cx = x + w * 0.5f, cy = y + h * 0.5f;
    float px = p.X - cx, py = p.Y - cy;
    // Pick the radius of the quadrant the point is in (y grows downward).
    float r = px < 0 ? (py < 0 ? radii[0] : radii[3]) : (py < 0 ? radii[1] : radii[2]);
    // A radius larger than half a side would make corners overlap, so it is capped there.
    r = std::min({r, w * 0.5f, h * 0.5f});
    float qx = std::fabs(px) - w * 0.5f + r;
    float qy = std::fabs(py) - h * 0.5f + r;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Keeps the smallest squared distance to an edge and takes one root at the end. The sign flips at
// each edge crossed level with the point, so winding direction does not matter. Fewer than three
// points count as far outside.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    if (v.size() < 3) return 1e9f;
    float d = Dot(Sub(p, v[0]), Sub(p, v[0]));
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = Sub(v[j], v[i]);
        Vec2 w = Sub(p, v[i]);
        // The lower bound on the divisor keeps repeated points, whose edge has no length, from
        // dividing by zero.
        float t = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.0f, 1.0f);
        Vec2 b = {w.X - e.X * t, w.Y - e.Y * t};
        d = std::min(d, Dot(b, b));
        bool c1 = p.Y >= v[i].Y, c2 = p.Y < v[j].Y, c3 = e.X * w.Y > e.Y * w.X;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Capsule(Vec2 p, Vec2 a, Vec2 b, float thickness) {
    Vec2 pa = Sub(p, a), ba = Sub(b, a);
    float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return Length(pa.X - ba.X * h, pa.Y - ba.Y * h) - thickness * 0.5f;
}

float Arc(Vec2 p, Vec2 c, float r, float thickness, float from, float to) {
    float x = p.X - c.X, y = p.Y - c.Y;
    float angle = std::atan2(y, x) * 180.0f / std::numbers::pi_v<float>;
    float span = to - from;
    // Measures the angle forward from the start, so `to` must not be below `from`. An arc across
    // zero is written 350 to 380: a point at 10 degrees gives 20, within the span of 30.
    float rel = std::fmod(angle - from, 360.0f);
    if (rel < 0) rel += 360.0f;
    if (rel <= span) return std::fabs(Length(x, y) - r) - thickness * 0.5f;
    Vec2 e0 = {c.X + r * std::cos(ToRadians(from)), c.Y + r * std::sin(ToRadians(from))};
    Vec2 e1 = {c.X + r * std::cos(ToRadians(to)), c.Y + r * std::sin(ToRadians(to))};
    float d = std::min(Length(p.X - e0.X, p.Y - e0.Y), Length(p.X - e1.X, p.Y - e1.Y));
    return d - thickness * 0.5f;
}

std::vector<Vec2> StarPoints(Vec2 c, float r, float innerRatio, int points, float rotate) {
    std::vector<Vec2> out;
    int n = std::max(points, 2) * 2;
    for (int i = 0; i < n; ++i) {
        float radius = (i % 2 == 0) ? r : r * innerRatio;
        float a = ToRadians(rotate - 90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(n));
        out.push_back({c.X + radius * std::cos(a), c.Y + radius * std::sin(a)});
    }
    return out;
}

std::vector<Vec2> RegularPoints(Vec2 c, float r, int sides, float rotate) {
    std::vector<Vec2> out;
    sides = std::max(sides, 3);
    for (int i = 0; i < sides; ++i) {
        float a = ToRadians(rotate - 90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(sides));
        out.push_back({c.X + r * std::cos(a), c.Y + r * std::sin(a)});
    }
    return out;
}

}  // namespace ArtGen::Sdf
