#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastSortKey.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class IRaycastTarget;

// Turns raw pointer input into handler calls on scene objects. One process-wide instance (current()), created on
// first use; it then listens to the window's SDL mouse and touch events and processes everything queued in the
// input phase of each frame (HookOrder::Pointer), before the components' Update.
//
// Single touch: one pointer at a time. A press is taken only while no other is held; the mouse counts only with
// its left button; while a pointer is held, other pointers' events are ignored.
//
// For the held pointer, in this order:
// - down: enter/exit for the object now under it, then the down event to the nearest object, from the topmost hit
//   upward, with a down handler;
// - move: enter/exit as the topmost hit changes; once the pointer is at least pixelDragThreshold pixels from its
//   press point (distance ≥ threshold, checked on moves that move), begin-drag then drag go to the drag target
//   (nearest object from the press hit upward with a drag handler); later moves send drag. A drag makes the
//   press ineligible for a click;
// - up: end-drag (after a drag), then the up event to the nearest up handler from the press hit upward, then
//   the click when no drag happened and the nearest click handler above the release hit is the one above the
//   press hit. A touch then leaves (exit). Movement carried by the up event itself is not a drag step.
// The mouse without a press only hovers (enter/exit); its wheel steps go to the nearest scroll handler above
// the object under the pointer. Handlers run on components that are live at the call.
//
// The event system can be switched off (screens block all input so while a page slides in): input arriving
// meanwhile is dropped, and switching off ends a held pointer at once (end-drag after a drag, then up; never a
// click).
class EventSystem {
public:
    static constexpr int32_t MousePointerId = -1;
    static constexpr int32_t DefaultPixelDragThreshold = 10;
    // Presses of one object closer together than this (real seconds) count up ClickCount.
    static constexpr float MultiClickSeconds = 0.3f;

    // The event system (created and hooked into the frame loop on first use).
    static EventSystem* current();

    // Pixels the pressed pointer must move from its press point before a drag begins (negative counts as 0).
    int32_t pixelDragThreshold = DefaultPixelDragThreshold;

    // Queue pointer input at a screen point (pixels from the bottom-left, y up) for the next input phase, as if it
    // came from the device: tests and tools drive input through these.
    static void InjectPointerDown(float x, float y, int32_t pointerId = MousePointerId);
    static void InjectPointerMove(float x, float y, int32_t pointerId = MousePointerId);
    static void InjectPointerUp(float x, float y, int32_t pointerId = MousePointerId);
    static void InjectPointerDown(Vector2 p, int32_t pointerId = MousePointerId) { InjectPointerDown(p.x, p.y, pointerId); }
    static void InjectPointerMove(Vector2 p, int32_t pointerId = MousePointerId) { InjectPointerMove(p.x, p.y, pointerId); }
    static void InjectPointerUp(Vector2 p, int32_t pointerId = MousePointerId) { InjectPointerUp(p.x, p.y, pointerId); }
    // Turns an SDL mouse or touch event into queued pointer input (other events are ignored). Mouse events that
    // SDL made from touches are dropped (the touch itself is used), and so are touches made from the mouse.
    static void HandleSdlEvent(const SDL_Event& event);
    // Queues a mouse-wheel step at the mouse's last position (y up: away from the player).
    static void InjectScroll(Vector2 delta);

    // On by default. Switching off drops queued input and ends a held pointer (see above).
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);

    // The selected object: the last selectable pressed (cleared by a press elsewhere), or nullptr.
    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* object) { _selected = object; }

    // One hit of a raycast.
    struct RaycastResult {
        GameObject* Object = nullptr;
        IRaycastTarget* Target = nullptr;
        RaycastSortKey Key;
        size_t SceneIndex = 0;  // place of the target in scene order
    };
    // Every live raycast target under the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPos) const;
    // The object of the topmost target under the screen point, or nullptr.
    GameObject* RaycastTopmost(Vector2 screenPos) const;

    // True while a pointer is held.
    bool IsPointerPressed() const { return _pressed; }
    // The held (or last) pointer's data.
    const PointerEventData& pointerData() const { return _data; }
    // True while the held pointer is dragging.
    bool IsDragging() const { return _pressed && _data.Dragging; }

    // Processes the queued input now (the frame loop's input phase calls it).
    void ProcessQueued();

private:
    enum class Kind { Down, Move, Up, Scroll };
    struct RawEvent {
        Kind kind;
        Vector2 position;  // the wheel step for Scroll
        int32_t pointerId;
    };

    EventSystem() = default;
    static void Queue(Kind kind, Vector2 position, int32_t pointerId);
    void Reset();
    void Down(Vector2 position, int32_t pointerId);
    void Move(Vector2 position, int32_t pointerId);
    void Up(Vector2 position, int32_t pointerId);
    void UpdateHover(GameObject* hit);
    void Scroll(Vector2 delta);
    // Ends the held pointer without a click (end-drag, up).
    void CancelPress();

    std::vector<RawEvent> _queue;
    PointerEventData _data;
    bool _pressed = false;
    int32_t _hoverPointer = MousePointerId;
    Ref<GameObject> _clickTarget;     // nearest click handler above the press hit
    Ref<GameObject> _lastPressTarget;  // for ClickCount
    Ref<GameObject> _selected;
    bool _enabled = true;
};

}  // namespace Engine
