/*
 * Keeps a switch's state and its look in step: clicks and changed values from code both store
 * _isOn and then go through NotifyObject, which tweens the fill and the knob. Only the click path
 * reports to the callback.
 */
#include "screens/core/UIToggle.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace UI::Extension {

namespace {
constexpr float kSlideSeconds = 0.1f;
}

void UIToggle::Awake() {
    Selectable::Awake();
    // Read before NotifyObject moves the knob. An authored x of 40 gives 40 for on and -40 for
    // off; a negative one gives 0 for both.
    if (Engine::RectTransform* handle = _handle.Get()) _handleInitX = std::max(handle->anchoredPosition().x, 0.0f);
    NotifyObject(_isOn);
}

void UIToggle::OnDestroy() { actionChange = nullptr; }

void UIToggle::SetIsOn(bool value) {
    if (_isOn == value) return;
    _isOn = value;
    NotifyObject(value);
}

void UIToggle::NotifyObject(bool value) {
    // A new slide replaces one still running, so quick taps end where the last one points.
    if (Engine::Image* fill = _fill.Get()) {
        Engine::Tweens::Kill(fill);
        Engine::UiTweens::FillAmount(fill, value ? 1.0f : 0.0f, kSlideSeconds);
    }
    if (Engine::RectTransform* handle = _handle.Get()) {
        Engine::Tweens::Kill(handle);
        Engine::UiTweens::AnchorPosX(handle, value ? _handleInitX : -_handleInitX, kSlideSeconds);
    }
}

// Only stores the parts; nothing moves until Awake or a later NotifyObject.
void UIToggle::SetParts(Engine::Image* fill, Engine::RectTransform* handle, bool isOn) {
    _fill = fill;
    _handle = handle;
    _isOn = isOn;
}

void UIToggle::OnPointerClick(const Engine::PointerEventData&) {
    // Taken whether or not the switch is interactable.
    _isOn = !_isOn;
    // State and slide come before the callback, so a listener that reads isOn already gets the new
    // value.
    NotifyObject(_isOn);
    if (actionChange) actionChange(_isOn);
}

void UIToggle::Describe(Engine::FieldBinder<UIToggle>& b) {
    b.Inherit<Engine::Selectable>()
        .Field("_isOn", &UIToggle::_isOn)
        .Field("_fill", &UIToggle::_fill)
        .Field("_handle", &UIToggle::_handle)
        .Field("_handleInitX", &UIToggle::_handleInitX);
}

void UIToggle::CopyForClone(const UIToggle& s, UIToggle& d, const Engine::UiClone::Mapper& map) {
    d.SetInteractable(s.interactable());
    d.SetTransition(s.transition());
    d.SetColors(s.colors());
    d.SetTargetGraphic(map(s.targetGraphic()));
    d._isOn = s._isOn;
    // Mapped to the copy's own parts; with the source's references the copy would move the
    // original's fill and knob.
    d._fill = map(s._fill.Get());
    d._handle = map(s._handle.Get());
    d._handleInitX = s._handleInitX;
}

}  // namespace UI::Extension
