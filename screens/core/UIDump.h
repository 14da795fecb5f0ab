#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace UI {

// What is on screen, as JSON (--ui-dump FILE, written at exit): every created page (its UIType name, whether
// it is open and closing, its sorting order), IsOpenHomePanel, IsOpenLoading, whether screen input is on, the
// buttons, toggles and texts of each open page's binding (field name, rectangle in window pixels [left, top, width,
// height], active, enabled, interactable, isOn, text) and the named positions as window points.
class UIDump {
public:
    static nlohmann::json Build();
    // Writes Build() to the file; false with the reason in error.
    static bool Write(const std::string& path, std::string& error);
};

}  // namespace UI
