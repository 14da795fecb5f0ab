#pragma once
#include "engine/input/PointerEventData.h"

namespace Engine {

// Mix-in of a component that wants to know when the pointer leaves its object and the object's descendants.
// Every object between the previous topmost hit and the nearest ancestor it shares with the new one gets it,
// each on its own (no bubbling).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
