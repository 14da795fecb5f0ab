#pragma once
#include "engine/input/PointerEventData.h"

namespace Engine {

// Mix-in of a component that wants to know when the dragged pointer moves. Sent to the drag target (see
// IBeginDragHandler), also for the move that began the drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
