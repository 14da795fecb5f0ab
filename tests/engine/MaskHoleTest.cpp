// Masks with windows: the pieces outside up to four holes, and what both drawing paths leave on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/IRenderBackend.h"
#include "engine/render/MaskHole.h"

namespace {

using Engine::QuadCommand;
using Engine::QuadHole;
using Engine::Rect;

// Whether pixel (x, y) is covered by one of the pieces.
bool Covered(const std::vector<Rect>& pieces, int x, int y) {
    // Tests the pixel's centre against half-open edges, so two pieces that share an edge never
    // both claim a pixel.
    const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
    int n = 0;
    for (const Rect& r : pieces) {
        if (cx >= r.xMin() && cx < r.xMax() && cy >= r.yMin() && cy < r.yMax()) ++n;
    }
    // Overlapping pieces would draw a translucent quad twice in the shared pixels, so an overlap
    // is a failure of its own.
    EXPECT_LE(n, 1) << "pieces overlap at " << x << "," << y;
    return n == 1;
}

// Works out the expected answer for one pixel without using the engine's pieces. A rectangle from
// x 10 with width 20 holds pixels 10 to 29, since 29.5 lies inside and 30.5 does not. The ellipse
// branch divides by the half sizes, so its bounds must not be empty.
bool InHole(const QuadHole& h, int x, int y) {
    const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
    const Rect& b = h.Bounds;
    if (!h.Ellipse) return cx >= b.xMin() && cx < b.xMax() && cy >= b.yMin() && cy < b.yMax();
    const float rx = b.width / 2, ry = b.height / 2;
    const float dx = (cx - b.xMin() - rx) / rx, dy = (cy - b.yMin() - ry) / ry;
    return dx * dx + dy * dy < 1.0f;
}

TEST(MaskHoleTest, PiecesCoverExactlyThePixelsOutsideTheHoles) {
    struct Case {
        const char* name;
        std::vector<QuadHole> holes;
    };
    const std::vector<Case> cases = {
        {"none", {}},
        {"one rectangle", {{Rect(10, 10, 20, 15), false}}},
        {"three overlapping rectangles", {{Rect(5, 5, 30, 10), false}, {Rect(20, 0, 10, 60), false}, {Rect(0, 40, 64, 4), false}}},
        {"ellipse and rectangle", {{Rect(8, 8, 40, 24), true}, {Rect(30, 30, 20, 20), false}}},
        {"hole past the edges", {{Rect(-10, -10, 30, 200), false}, {Rect(50, 50, 40, 40), true}}},
        {"empty hole", {{Rect(10, 10, 0, 5), false}}},
    };
    const Rect area(0, 0, 64, 48);
    for (const Case& c : cases) {
        QuadCommand q;
        // Appends the hole and raises the count together, since only the first HoleCount entries
        // are in use.
        for (const QuadHole& h : c.holes) q.Holes[q.HoleCount++] = h;
        const std::vector<Rect> pieces = Engine::MaskHole::OutsidePieces(area, q);
        int wrong = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                bool hole = false;
                for (const QuadHole& h : c.holes) hole = hole || InHole(h, x, y);
                // A pixel must be either covered or in a hole. Equal answers mean a hole painted
                // over or a gap left open.
                if (Covered(pieces, x, y) == hole) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// Rows 0 to 9 form one piece, rows 10 to 29 two and rows 30 to 39 one. Without merging, the same
// area would take 10 + 20 * 2 + 10 = 60 pieces.
TEST(MaskHoleTest, RowsWithTheSameSpansMergeIntoBands) {
    QuadCommand q;
    q.Holes[q.HoleCount++] = {Rect(10, 10, 20, 20), false};
    // Above, beside (two pieces) and below the window.
    EXPECT_EQ(Engine::MaskHole::OutsidePieces(Rect(0, 0, 40, 40), q).size(), 4u);
}

TEST(MaskHoleTest, DrawingAQuadWithHolesDrawsEachPieceClippedAndWithoutHoles) {
    QuadCommand q;
    q.Corners = {Engine::Vector2{0, 0}, Engine::Vector2{40, 0}, Engine::Vector2{40, 40}, Engine::Vector2{0, 40}};
    q.Clipped = true;
    q.Clip = Rect(0, 0, 40, 20);  // the clip cuts the lower half away
    q.Holes[q.HoleCount++] = {Rect(10, 5, 10, 10), false};
    std::vector<Rect> drawn;
    Engine::MaskHole::DrawPieces(q, 100, 100, [&](const QuadCommand& piece) {
        // The piece's clip already leaves the window out, so a hole passed along would be handled
        // twice.
        EXPECT_EQ(piece.HoleCount, 0);
        EXPECT_TRUE(piece.Clipped);
        drawn.push_back(piece.Clip);
    });
    float area = 0;
    for (const Rect& r : drawn) area += r.width * r.height;
    // The clip leaves 40 by 20 = 800 of the quad, and the window lies wholly inside it, so 700
    // remain.
    EXPECT_FLOAT_EQ(area, 40 * 20 - 10 * 10);
}

}  // namespace
