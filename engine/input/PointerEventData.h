#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

// What the event system knows about the pointer when it calls a handler. Screen positions are in pixels with
// (0, 0) at the bottom-left corner and y upward (ScreenSpace converts them to the world). The object fields are
// handles: a handler may keep a copy of the event after the objects are gone.
struct PointerEventData {
    // The pointer: MousePointerId (-1) for the left mouse button, 0 and up for touches.
    int32_t PointerId = -1;
    // Where the pointer is now.
    Vector2 Position;
    // Where it went down.
    Vector2 PressPosition;
    // Movement since the previous event of this pointer.
    Vector2 Delta;
    // The wheel step of a scroll event (zero otherwise).
    Vector2 ScrollDelta;
    // Presses on the same object in quick succession (1 for a single press).
    int32_t ClickCount = 0;
    // Unscaled time of the last click delivered (seconds since the start).
    float ClickTime = 0.0f;
    // Unscaled time of the press (seconds since the start).
    float PressTime = 0.0f;
    // True from the begin-drag event until the release has been delivered.
    bool Dragging = false;
    // True while the release can still become a click (cleared when a drag begins).
    bool EligibleForClick = false;

    // The topmost object under the pointer (the one that got the enter event).
    Ref<GameObject> PointerEnter;
    // The topmost object under the pointer when it went down.
    Ref<GameObject> RawPointerPress;
    // The object that took the press: the nearest one, from the hit object upward, with a down handler (else
    // with a click handler).
    Ref<GameObject> PointerPress;
    // The object that receives begin-drag, drag and end-drag: the nearest one with a drag handler.
    Ref<GameObject> PointerDrag;

    // True when the pointer moved in this event.
    bool IsPointerMoving() const { return Delta.SqrMagnitude() > 0.0f; }
};

}  // namespace Engine
