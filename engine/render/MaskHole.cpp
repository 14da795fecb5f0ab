/*
 * Works out where a mask window lies, which windows cut a renderer, and which pixels of a quad
 * remain outside its holes. FindFor and WorldRect read the scene in world units, while
 * OutsidePieces and DrawPieces take a QuadCommand whose holes are already in drawing pixels.
 * DrawPieces narrows the quad to its visible area, OutsidePieces scans that area row by row
 * through HoleSpan, and each resulting rectangle becomes the clip of one draw.
 */
#include "engine/render/MaskHole.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Rect MaskHole::WorldRect() const {
    const float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
    // All four corners are needed because the transform may rotate the box: a 2 by 2 box turned 45
    // degrees has bounds about 2.83 wide.
    const Vector3 corners[4] = {
        transform()->TransformPoint({-hx, -hy, 0}),
        transform()->TransformPoint({hx, -hy, 0}),
        transform()->TransformPoint({hx, hy, 0}),
        transform()->TransformPoint({-hx, hy, 0}),
    };
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

std::vector<const MaskHole*> MaskHole::FindFor(const Component* renderer) {
    std::vector<const MaskHole*> out;
    if (!renderer) return out;
    // Starting at the parent brings in the renderer's siblings; a renderer without a parent
    // searches only its own subtree.
    const Transform* top = renderer->transform()->parent();
    const GameObject* scope = top ? top->gameObject() : renderer->gameObject();
    for (const MaskHole* hole : scope->GetComponentsInChildren<MaskHole>()) {
        // Disabled holes use up no slot, and the result fits QuadCommand::Holes.
        if (static_cast<int>(out.size()) >= QuadCommand::MaxHoles) break;
        if (hole->enabled()) out.push_back(hole);
    }
    return out;
}

namespace {

// First pixel column (or row) whose centre is at or after v.
int32_t FirstCentreAtOrAfter(float v) { return static_cast<int32_t>(std::ceil(v - 0.5f)); }

// The pixel columns [c0, c1) of row y (centre y + 0.5) that lie inside the hole.
bool HoleSpan(const QuadHole& hole, int32_t y, int32_t& c0, int32_t& c1) {
    const float yc = static_cast<float>(y) + 0.5f;
    const Rect& b = hole.Bounds;
    if (b.width <= 0.0f || b.height <= 0.0f) return false;
    if (!hole.Ellipse) {
        if (yc < b.yMin() || yc >= b.yMax()) return false;
        // The right edge is exclusive: bounds from 2.5 to 5.5 give columns 2 to 4, so centre 2.5
        // is in and centre 5.5 is out.
        c0 = FirstCentreAtOrAfter(b.xMin());
        c1 = FirstCentreAtOrAfter(b.xMax());
        return c1 > c0;
    }
    const float rx = b.width * 0.5f, ry = b.height * 0.5f;
    const float cx = b.xMin() + rx, cy = b.yMin() + ry;
    const float dy = (yc - cy) / ry;
    // Also keeps the square root's argument above zero.
    if (dy * dy >= 1.0f) return false;
    const float half = rx * std::sqrt(1.0f - dy * dy);
    // Centres strictly inside the ellipse.
    c0 = static_cast<int32_t>(std::floor(cx - half - 0.5f)) + 1;
    // With cx = 5 and half = 2.5, c0 is 3 and c1 is 7; columns 2 and 7, whose centres lie on the
    // edge, stay out.
    c1 = static_cast<int32_t>(std::ceil(cx + half - 0.5f));
    return c1 > c0;
}

}  // namespace

// For a 10 by 4 area with a rectangular hole over x 3 to 6 and y 1 to 3, rows 1 and 2 share the
// spans (0, 3) and (6, 10), which gives four rectangles: a full row, two of height 2, and a full
// row.
std::vector<Rect> MaskHole::OutsidePieces(const Rect& area, const QuadCommand& quad) {
    std::vector<Rect> pieces;
    const int32_t ax0 = FirstCentreAtOrAfter(area.xMin()), ax1 = FirstCentreAtOrAfter(area.xMax());
    const int32_t ay0 = FirstCentreAtOrAfter(area.yMin()), ay1 = FirstCentreAtOrAfter(area.yMax());
    if (ax1 <= ax0 || ay1 <= ay0) return pieces;
    std::vector<std::pair<int32_t, int32_t>> covered, spans, previous;
    size_t bandStart = 0;  // index in pieces of the previous row's first span
    for (int32_t y = ay0; y < ay1; ++y) {
        covered.clear();
        for (int i = 0; i < quad.HoleCount; ++i) {
            int32_t c0 = 0, c1 = 0;
            if (HoleSpan(quad.Holes[static_cast<size_t>(i)], y, c0, c1)) covered.emplace_back(c0, c1);
        }
        // The sweep only moves right, so it needs the holes ordered by left edge.
        std::sort(covered.begin(), covered.end());
        spans.clear();
        int32_t x = ax0;
        for (const auto& [c0, c1] : covered) {
            if (c0 > x) spans.emplace_back(x, std::min(c0, ax1));
            // With overlapping holes (2, 8) and (3, 5), max leaves x at 8 instead of pulling it
            // back to 5.
            x = std::max(x, c1);
            if (x >= ax1) break;
        }
        if (x < ax1) spans.emplace_back(x, ax1);
        std::erase_if(spans, [](const auto& s) { return s.second <= s.first; });
        if (y > ay0 && spans == previous) {
            // Same spans as the row above: the band grows by one row.
            for (size_t i = bandStart; i < pieces.size(); ++i) pieces[i].height += 1.0f;
            continue;
        }
        bandStart = pieces.size();
        for (const auto& [s0, s1] : spans)
            pieces.push_back(Rect(static_cast<float>(s0), static_cast<float>(y), static_cast<float>(s1 - s0), 1.0f));
        previous = spans;
    }
    return pieces;
}

void MaskHole::DrawPieces(const QuadCommand& quad, int32_t width, int32_t height,
                          const std::function<void(const QuadCommand&)>& draw) {
    float minX = quad.Corners[0].x, maxX = minX, minY = quad.Corners[0].y, maxY = minY;
    for (const Vector2& c : quad.Corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    Rect area = Rect::MinMax(std::max(minX, 0.0f), std::max(minY, 0.0f), std::min(maxX, static_cast<float>(width)),
                             std::min(maxY, static_cast<float>(height)));
    if (quad.Clipped) {
        // Each piece replaces the quad's own Clip, so that clip has to be folded into the area
        // first.
        const float x0 = std::max(area.xMin(), quad.Clip.xMin()), y0 = std::max(area.yMin(), quad.Clip.yMin());
        const float x1 = std::min(area.xMax(), quad.Clip.xMax()), y1 = std::min(area.yMax(), quad.Clip.yMax());
        if (x1 <= x0 || y1 <= y0) return;
        area = Rect::MinMax(x0, y0, x1, y1);
    }
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    // Corners and Source stay unchanged, so the image keeps its mapping and only Clip differs
    // between draws.
    QuadCommand piece = quad;
    piece.HoleCount = 0;
    piece.Clipped = true;
    for (const Rect& r : OutsidePieces(area, quad)) {
        piece.Clip = r;
        draw(piece);
    }
}

}  // namespace Engine
