#pragma once
#include "engine/input/PointerEventData.h"

namespace Engine {

// Mix-in of a component that wants to know when a press and release on the object without a drag in between. The event system calls it on the
// nearest object, from the hit object upward, that has a live component implementing it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
