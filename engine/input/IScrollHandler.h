#pragma once
#include "engine/input/PointerEventData.h"

namespace Engine {

// Mix-in of a component that wants the mouse wheel: the nearest one, from the object under the pointer upward,
// gets each wheel step with PointerEventData::ScrollDelta set (y up is the wheel pushed away from the player).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
