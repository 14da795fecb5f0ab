#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on. Without allowSwitchOff one of them stays on: the one on cannot be turned
// off by itself, and when the group starts with toggles but none on, the first is turned on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    // Registered by Toggle::SetGroup.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off (with their callbacks when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    // True when some live toggle of the group is on.
    bool AnyTogglesOn() const;
    // True when a live toggle other than this one is on.
    bool AnyTogglesOnExcept(const Toggle* toggle) const;
    // The live toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    // Turns all toggles off (allowed whatever allowSwitchOff says; callbacks run).
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first toggle on when switching off is not allowed and none is on.
    void EnsureValidState();
    size_t toggleCount() const { return _toggles.size(); }

protected:
    void Start() override;

private:
    std::vector<Toggle*> LiveToggles() const;
    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace Engine
