#pragma once
#include "engine/input/PointerEventData.h"

namespace Engine {

// Mix-in of a component that wants to know when the pressed pointer has moved at least the drag threshold
// from where it went down. Sent to the drag target: the nearest object, from the object hit at the press upward,
// with a live begin-drag, drag or end-drag handler.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
