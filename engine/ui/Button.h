#pragma once
#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// A selectable that calls its onClick listeners on a click (press and release on it, no drag), but only while
// the button is active (object active in the hierarchy), enabled and interactable (its own switch and the
// canvas groups above it); enabled and interactable are separate switches.
class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UIEvent<>;

    ButtonClickedEvent& onClick() { return _onClick; }

    void OnPointerClick(const PointerEventData& data) override;
    // Clicks the button as a pointer would (same rules).
    void Press();

private:
    ButtonClickedEvent _onClick;
};

}  // namespace Engine
