#pragma once

namespace UI::Extension {

// Registers the widget extensions (UIToggle, UIDropdown, StateInputField, UIRaycast) with the engine's template
// registry and its widget copier, once per run; the screens' start-up calls it before loading page templates.
class WidgetExtensions {
public:
    static void Register();
};

}  // namespace UI::Extension
