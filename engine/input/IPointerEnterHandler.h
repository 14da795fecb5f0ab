#pragma once
#include "engine/input/PointerEventData.h"

namespace Engine {

// Mix-in of a component that wants to know when the pointer comes over its object or one of the object's
// descendants. Every object between the new topmost hit and the nearest ancestor it shares with the previous one
// gets it, each on its own (no bubbling).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
