#pragma once
#include "engine/input/PointerEventData.h"

namespace Engine {

// Mix-in of a component that wants to know when the pointer that went down on its object is released, wherever
// the pointer is by then. The event system calls it on the nearest object, from the object hit at the press
// upward, that has a live component implementing it.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
