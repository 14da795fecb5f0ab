/*
 * Keeps a list of references to toggles and applies the one-on rule to the live ones. Toggle::Set
 * asks it before going off and notifies it after going on; the group then switches the others
 * without going back through Set. Registering alone doesn't check the rule, so Start does it once.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [](const Ref<Toggle>& r) { return !r.IsAlive(); });
    // A toggle registers in SetGroup and again in each OnEnable, so one already listed is skipped.
    if (std::none_of(_toggles.begin(), _toggles.end(), [toggle](const Ref<Toggle>& r) { return r.Get() == toggle; })) {
        _toggles.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& r) { return !r.IsAlive() || r.Get() == toggle; });
}

// Returns a separate list, so a callback that makes a toggle join or leave doesn't disturb the
// caller's loop.
std::vector<Toggle*> ToggleGroup::LiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : _toggles) {
        Toggle* t = r.Get();
        if (t && t->group() == this && t->IsActive()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : LiveToggles()) {
        if (t == toggle || !t->isOn()) continue;
        t->_isOn = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged().Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

bool ToggleGroup::AnyTogglesOnExcept(const Toggle* toggle) const {
    for (Toggle* t : LiveToggles()) {
        if (t != toggle && t->isOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : LiveToggles()) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : LiveToggles()) {
        if (!t->isOn()) continue;
        // Written directly, since Set would refuse to turn the last one off when allowSwitchOff is
        // false.
        t->_isOn = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged().Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    if (_allowSwitchOff || AnyTogglesOn()) return;
    const auto live = LiveToggles();
    if (!live.empty()) live.front()->SetIsOn(true);
}

}  // namespace Engine
