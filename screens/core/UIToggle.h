#pragma once
#include <functional>

#include "engine/input/IPointerClickHandler.h"
#include "engine/scene/Ref.h"
#include "engine/template/FieldBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiClone.h"

namespace UI::Extension {

// A two-state switch with a sliding knob and a fill (the settings page's switches). A click flips it, slides
// the knob and fill in 0.1 s and then tells actionChange; it takes the click even when not interactable. Writing
// isOn from code slides the knob too but never calls actionChange (pages set the saved state on opening without
// hearing it back). The knob's on position is its authored x (at least 0); off is the negative of that.
class UIToggle : public Engine::Selectable, public Engine::IPointerClickHandler {
public:
    // Run after a click with the new state (pages set and clear it in their event hooks).
    std::function<void(bool)> actionChange;

    bool isOn() const { return _isOn; }
    // A different value is stored and shown (NotifyObject); the same value does nothing.
    void SetIsOn(bool value);
    // The same as SetIsOn.
    void Set(bool value) { SetIsOn(value); }
    // Tweens the fill to 1 or 0 and the knob to ±_handleInitX in 0.1 s.
    void NotifyObject(bool value);

    // The parts, for switches built in code (templates set them by field name).
    void SetParts(Engine::Image* fill, Engine::RectTransform* handle, bool isOn);
    float handleInitX() const { return _handleInitX; }

    void OnPointerClick(const Engine::PointerEventData& data) override;

    static void Describe(Engine::FieldBinder<UIToggle>& b);
    static void CopyForClone(const UIToggle& source, UIToggle& copy, const Engine::UiClone::Mapper& map);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isOn = false;
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::RectTransform> _handle;
    float _handleInitX = 40.0f;
};

}  // namespace UI::Extension
