#pragma once
#include "engine/ui/Graphic.h"

namespace Engine {

// A graphic that draws nothing and only takes touches (an invisible hit area over a region of a page).
class RaycastGraphic : public Graphic {
public:
    void DrawInCanvas(RenderContext&, const Canvas&) const override {}
};

}  // namespace Engine
