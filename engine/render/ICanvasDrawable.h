#pragma once

namespace Engine {

class Canvas;
class RenderContext;

// A canvas widget's drawing (images, texts, ...): the canvas that holds it calls DrawInCanvas in hierarchy order
// (parents before children, siblings in order), so later widgets cover earlier ones. Implemented by components
// under a Canvas; inactive objects and disabled components are skipped.
class ICanvasDrawable {
public:
    virtual ~ICanvasDrawable() = default;
    virtual void DrawInCanvas(RenderContext& context, const Canvas& canvas) const = 0;
};

}  // namespace Engine
