/*
 * Tracks whether a control is pressed, hovered, selected or disabled and tints its graphic to
 * match. Pointer handlers only set flags and call ApplyState, which derives the state afresh from
 * those flags, the event system's selection and the canvas groups, then sets the tint or starts a
 * fade. Update carries the fade on and picks up state changes that reached no handler.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Render.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::Awake() {
    EventSystem::current();
    if (!_targetGraphic.Get()) _targetGraphic = GetComponent<Graphic>();
}

// Instant, so a control that appears shows its colour at once instead of fading in from the white
// left by OnDisable.
void Selectable::OnEnable() { ApplyState(true); }

// Clears the pointer flags, so a control hidden while pressed doesn't come back looking pressed.
void Selectable::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
    _fading = false;
    _hasState = false;
    if (Graphic* g = _targetGraphic.Get(); g && _transition == Transition::ColorTint) g->SetStateTint(Color::white());
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // Gives up the selection before the new state is applied, so a disabled control isn't left as
    // the selected object.
    if (!value && EventSystem::current()->currentSelectedGameObject() == gameObject()) {
        EventSystem::current()->SetSelectedGameObject(nullptr);
    }
    if (isActiveAndEnabled()) ApplyState(false);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::InteractableFor(this); }

// The order sets the priority. Pressed needs both flags: sliding off a held button drops it to
// Selected or Normal, and sliding back shows Pressed again until OnPointerUp.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    if (EventSystem::current()->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::ApplyState(bool instant) {
    const SelectionState state = currentSelectionState();
    // Recorded before the early return, so without a graphic or colour tint Update still sees the
    // state as handled.
    _shown = state;
    _hasState = true;
    Graphic* g = _targetGraphic.Get();
    if (!g || _transition != Transition::ColorTint) return;
    Color target = _colors.normalColor;
    switch (state) {
        case SelectionState::Normal: target = _colors.normalColor; break;
        case SelectionState::Highlighted: target = _colors.highlightedColor; break;
        case SelectionState::Pressed: target = _colors.pressedColor; break;
        case SelectionState::Selected: target = _colors.selectedColor; break;
        case SelectionState::Disabled: target = _colors.disabledColor; break;
    }
    target = target * _colors.colorMultiplier;
    if (instant || _colors.fadeDuration <= 0.0f) {
        g->SetStateTint(target);
        _fading = false;
        return;
    }
    // Starts from the tint now on screen, so a fade cut short by a new state goes on without a
    // jump.
    _fadeFrom = g->stateTint();
    _fadeTo = target;
    _fadeTime = 0.0f;
    _fading = true;
}

void Selectable::Update() {
    // Polled because the selection or a canvas group can change without a call to this object.
    if (!_hasState || currentSelectionState() != _shown) ApplyState(false);
    if (!_fading) return;
    Graphic* g = _targetGraphic.Get();
    if (!g) {
        _fading = false;
        return;
    }
    _fadeTime += Time::unscaledDeltaTime();
    // 0.05 seconds into a 0.1 second fade gives 0.5. A duration set to 0 during the fade ends it
    // here without dividing by zero.
    const float t = _colors.fadeDuration > 0.0f ? std::min(1.0f, _fadeTime / _colors.fadeDuration) : 1.0f;
    g->SetStateTint(Color::Lerp(_fadeFrom, _fadeTo, t));
    if (t >= 1.0f) _fading = false;
    Render::MarkDirty();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _pointerDown = true;
    // Selecting comes before ApplyState, and a control that isn't interactable never takes the
    // selection from another.
    if (IsInteractable()) EventSystem::current()->SetSelectedGameObject(gameObject());
    ApplyState(false);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pointerDown = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _pointerInside = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    _pointerInside = false;
    ApplyState(false);
}

}  // namespace Engine
