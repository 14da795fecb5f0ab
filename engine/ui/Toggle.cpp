/*
 * Holds an on/off state and keeps a check graphic's enabled flag in step with it, asking the group
 * before going off. Clicks and setters go through Set, while ToggleGroup writes the state directly
 * when it turns a toggle off.
 */
#include "engine/ui/Toggle.h"

#include "engine/render/Render.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = _group.Get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGraphic(Graphic* value) {
    _graphic = value;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    _group = value;
    if (value) {
        value->RegisterToggle(this);
        if (_isOn && IsActive()) value->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    ToggleGroup* g = _group.Get();
    // While the group or this toggle is inactive, the group's rules don't apply and the state is
    // simply stored.
    const bool grouped = g && g->isActiveAndEnabled() && IsActive();
    if (grouped && !value && !g->allowSwitchOff() && !g->AnyTogglesOnExcept(this)) return;  // the last one stays on
    _isOn = value;
    // The others go off, with their callbacks if notify is set, before this toggle's own callback
    // runs.
    if (grouped && value) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = _graphic.Get()) {
        g->SetEnabled(_isOn);
        Render::MarkDirty();
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace Engine
