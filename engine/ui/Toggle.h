#pragma once
#include "engine/input/IPointerClickHandler.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ToggleGroup;

// An on/off switch: a click (while active and interactable) flips isOn. The check graphic is shown while on and
// hidden while off (its component is switched). In a toggle group, turning one on turns the others off, and the
// last one on cannot be turned off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = UIEvent<bool>;

    bool isOn() const { return _isOn; }
    // Sets the state; onValueChanged runs when it changes (the group may refuse to turn the last one off).
    void SetIsOn(bool value) { Set(value, true); }
    // Sets the state without calling onValueChanged (other toggles of the group still hear theirs).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleEvent& onValueChanged() { return _onValueChanged; }

    // The check mark (or any graphic) shown while on.
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* value);
    ToggleGroup* group() const { return _group.Get(); }
    // Moves the toggle to another group (nullptr: none); joining while on turns the group's others off.
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
    ToggleEvent _onValueChanged;
};

}  // namespace Engine
