#pragma once
#include "engine/scene/Component.h"

namespace Engine {

// Lets pointers hit the graphics of the canvas on its object (and of canvases nested in it without a raycaster
// of their own). A graphic takes touches only while this raycaster is live and its canvases are shown; pages
// switch it off with their canvas to hide. The hits themselves are tested by the graphics (Graphic::HitTest)
// and sorted with the sprites' by the event system.
class GraphicRaycaster : public Component {
public:
    // The raycaster that serves the component: the one on the nearest object, from the component's upward,
    // that has a canvas and a raycaster; nullptr when there is none.
    static GraphicRaycaster* FindFor(const Component* component);

protected:
    void Awake() override;
};

}  // namespace Engine
