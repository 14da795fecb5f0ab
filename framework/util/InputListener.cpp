/*
 * Relays pointer events to handler lists and derives a long press from the time between them. A
 * press stores its event and starts the timer, Update advances it frame by frame, and the release
 * clears both. The long-press flag outlasts the release, so that the click following it can still
 * be recognised and dropped.
 */
#include "framework/util/InputListener.h"

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"

namespace Utils {

void InputListener::Awake() { Engine::EventSystem::current(); }

void InputListener::OnPointerDown(const Engine::PointerEventData& eventData) {
    // Handlers run before the state changes, so here they still see the flags of the previous
    // press.
    OnDown.Invoke(eventData);
    _downData = eventData;
    _timer = 0.0f;
    _isPressing = true;
    _isLongPressed = false;
}

void InputListener::Update() {
    if (!_isPressing) return;
    _timer += Engine::Time::deltaTime();
    if (_timer > PressInterval) {
        // A copy, so that handlers may use the listener freely while they run.
        const Engine::PointerEventData down = _downData.value_or(Engine::PointerEventData{});
        OnLongPress.Invoke(down);
        // Stops the timer, so a press held on raises no second long press.
        _isPressing = false;
        _isLongPressed = true;
    }
}

void InputListener::OnPointerUp(const Engine::PointerEventData& eventData) {
    OnUp.Invoke(eventData);
    _isPressing = false;
    _downData.reset();
    _timer = 0.0f;
}

void InputListener::OnPointerClick(const Engine::PointerEventData& eventData) {
    if (_isLongPressed) {
        _isLongPressed = false;  // the click that ends a long press is not a click
        return;
    }
    OnClick.Invoke(eventData);
}

void InputListener::OnPointerEnter(const Engine::PointerEventData& eventData) { OnEnter.Invoke(eventData); }
void InputListener::OnPointerExit(const Engine::PointerEventData& eventData) { OnExit.Invoke(eventData); }
void InputListener::OnBeginDrag(const Engine::PointerEventData& eventData) { OnDragBegin.Invoke(eventData); }
void InputListener::OnDrag(const Engine::PointerEventData& eventData) { OnDragging.Invoke(eventData); }
void InputListener::OnEndDrag(const Engine::PointerEventData& eventData) { OnDragEnd.Invoke(eventData); }

}  // namespace Utils
