#include "screens/core/WidgetExtensions.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UiClone.h"
#include "screens/core/StateInputField.h"
#include "screens/core/UIDropdown.h"
#include "screens/core/UIRaycast.h"
#include "screens/core/UIToggle.h"

namespace UI::Extension {

void WidgetExtensions::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    Engine::ComponentRegistry::Find<Engine::Dropdown>();  // the engine's widgets first: ours take over their fields
    Engine::ComponentRegistry::Register<UIToggle>("UIToggle");
    Engine::ComponentRegistry::Register<UIDropdown>("UIDropdown");
    Engine::ComponentRegistry::Register<StateInputField>("StateInputField");
    Engine::ComponentRegistry::Register<UIRaycast>("UIRaycast");
    // A switch or touch target inside a dropdown's item is copied with the item.
    Engine::UiClone::Register<UIToggle>(&UIToggle::CopyForClone);
    Engine::UiClone::Register<UIRaycast>([](const UIRaycast& s, UIRaycast& d, const Engine::UiClone::Mapper&) {
        d.SetColor(s.color());
        d.SetRaycastTarget(s.raycastTarget());
    });
}

}  // namespace UI::Extension
