#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"
#include "engine/render/IRenderBackend.h"

namespace Engine {

class Component;
class SpriteMask;

// What a drawable gets while the frame is built: the camera view, the frame's masks and a clip stack (for
// canvas widgets), and Submit, which adds a quad to the frame in draw order.
class RenderContext {
public:
    RenderContext(const CameraView& view, std::vector<QuadCommand>& out, std::vector<const SpriteMask*> masks);

    const CameraView& view() const { return _view; }
    // A world point as a drawing pixel (from the top-left, y downward).
    Vector2 ToPixel(Vector3 world) const { return _view.PixelPoint(world); }
    // A world rectangle as a drawing-pixel rectangle.
    Rect ToPixelRect(const Rect& world) const;

    // Adds a quad; the clip on the stack (if any) is intersected with its own.
    void Submit(QuadCommand quad);
    // Adds a quad of texture region source whose corners (source top-left, top-right, bottom-right, bottom-left)
    // are world points.
    void SubmitWorldQuad(std::shared_ptr<const Texture> texture, const Rect& source, const Vector3 (&corners)[4],
                         Color tint, float gray, const std::optional<Rect>& pixelClip,
                         const std::vector<QuadHole>& holes = {});
    // The drawing-pixel holes that cut the component (MaskHole::FindFor).
    std::vector<QuadHole> HolesFor(const Component* component) const;

    // The drawing-pixel clip of the mask that applies to the component (SpriteMask::FindFor), or nothing when
    // there is no mask.
    std::optional<Rect> MaskClipFor(const Component* component) const;

    // Clips every following quad to r (drawing pixels), intersected with the clip already on the stack.
    void PushClip(const Rect& pixelRect);
    void PopClip();
    std::optional<Rect> CurrentClip() const;

private:
    CameraView _view;
    std::vector<QuadCommand>& _out;
    std::vector<const SpriteMask*> _masks;
    std::vector<Rect> _clips;
};

// The overlap of two rectangles (empty, with zero size, when they do not overlap).
Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace Engine
