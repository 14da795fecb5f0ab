#pragma once
#include <cstdint>

namespace Engine {

class RenderContext;

// Where a drawable goes in the frame. The render pass draws in ascending (Layer, Order), then by descending
// Depth (the world z: farther from the camera first, so a smaller z is drawn on top), then in scene order
// (hierarchy order, depth first); the sort is stable, so equal keys keep scene order and frames are reproducible.
struct SortKey {
    int32_t Layer = 0;  // SortingLayers::ValueOf
    int32_t Order = 0;  // order in layer
    float Depth = 0.0f;
};

// Anything the render pass draws on its own: sprite renderers, text renderers and canvases. Components that
// implement it are found on live components of active objects each frame.
class IDrawable {
public:
    virtual ~IDrawable() = default;
    // The key it is sorted by this frame.
    virtual SortKey GetSortKey() const = 0;
    // Adds its quads to the frame.
    virtual void Draw(RenderContext& context) const = 0;
    // False for drawables that another one draws as part of itself (a canvas nested in a canvas).
    virtual bool SortsOnItsOwn() const { return true; }
};

}  // namespace Engine
