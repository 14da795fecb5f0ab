#pragma once
#include <functional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/IRenderBackend.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class MaskHoleShape { Rectangle = 0, Ellipse = 1 };

// A window in a mask: renderers whose mask interaction is VisibleOutsideMask are not drawn inside it. The
// window is the axis-aligned bounds of a box of size() (local units) around the object's pivot through its
// transform, or the ellipse inscribed in those bounds. Which renderers: those whose parent's subtree holds
// the hole (a mask sprite and its windows as siblings or children), up to QuadCommand::MaxHoles active holes
// in scene order.
class MaskHole : public Component {
public:
    MaskHoleShape shape() const { return _shape; }
    void SetShape(MaskHoleShape value) { _shape = value; }
    Vector2 size() const { return _size; }
    void SetSize(Vector2 value) { _size = value; }

    // The world rectangle of the window (the ellipse's bounds for an ellipse).
    Rect WorldRect() const;

    // The active holes that cut renderer (rule above), at most QuadCommand::MaxHoles.
    static std::vector<const MaskHole*> FindFor(const Component* renderer);

    // The pieces of the drawing-pixel area outside the quad's holes, as pixel-aligned rectangles (merged row
    // bands): drawing the quad clipped to each piece draws exactly the pixels whose centres lie in the area and
    // in no hole.
    static std::vector<Rect> OutsidePieces(const Rect& area, const QuadCommand& quad);
    // Draws a quad with holes through draw: once per piece, clipped to it and without holes.
    static void DrawPieces(const QuadCommand& quad, int32_t width, int32_t height,
                           const std::function<void(const QuadCommand&)>& draw);

private:
    MaskHoleShape _shape = MaskHoleShape::Rectangle;
    Vector2 _size{1.0f, 1.0f};
};

}  // namespace Engine
