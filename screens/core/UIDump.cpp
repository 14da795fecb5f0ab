/*
 * Takes a snapshot of the screen state as one JSON object and can save it as text. Build starts
 * with the frame number and the manager's flags, then walks the created pages once, filling a page
 * list and, for open pages, an object of their widgets. Widget writes the keys shared by buttons,
 * toggles and texts, and Build adds the ones special to each kind. Nothing is cached between
 * calls, so a dump shows the moment it is built.
 */
#include "screens/core/UIDump.h"

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/core/BasePage.h"
#include "screens/core/BaseUI.h"
#include "screens/core/UIManager.h"
#include "screens/core/UIScreenPoint.h"
#include "screens/core/UIToggle.h"

namespace UI {
namespace {

nlohmann::json RectJson(const Engine::Transform* t) {
    const Engine::Rect r = UIScreenPoint::WindowRectOf(t);
    // Four plain numbers in braces become a JSON array, so readers rely on the order left, top,
    // width, height.
    return {r.x, r.y, r.width, r.height};
}

// Each inner pair starts with a string, so the braces build an object rather than an array. The
// component is dereferenced at once and must not be null.
nlohmann::json Widget(const std::string& field, Engine::Component* c) {
    return {{"field", field},
            {"rect", RectJson(c->gameObject()->transform())},
            {"active", c->gameObject()->activeInHierarchy()},
            {"enabled", c->enabled()}};
}

}  // namespace

nlohmann::json UIDump::Build() {
    nlohmann::json out;
    out["frame"] = Engine::Time::frameCount();
    UIManager* screens = UIManager::Instance;
    out["screenManager"] = screens != nullptr;
    // Without a manager the result holds just "frame" and "screenManager": false, so a reader must
    // test that flag before looking for the other keys.
    if (!screens) return out;
    out["isOpenHomePanel"] = screens->IsOpenHomePanel;
    out["isOpenLoading"] = screens->IsOpenLoading;
    out["input"] = screens->IsInputActive();
    nlohmann::json pages = nlohmann::json::array();
    nlohmann::json bindings = nlohmann::json::object();
    for (Core::BasePage* page : screens->CreatedPages()) {
        const std::string name = UITypeName(page->CreateInfo.UIType);
        const Core::BaseUI* binding = page->BaseUI;
        // The entry is added before the open test below, so closed pages are listed too. A page
        // with no binding or canvas reports order 0.
        pages.push_back({{"type", name},
                         {"opening", page->IsOpening},
                         {"closing", page->IsClosing()},
                         {"order", binding && binding->Canvas ? binding->Canvas->sortingOrder() : 0}});
        if (!page->IsOpening || !binding) continue;
        nlohmann::json buttons = nlohmann::json::array();
        nlohmann::json toggles = nlohmann::json::array();
        nlohmann::json texts = nlohmann::json::array();
        for (const Core::BaseUI::Field& f : binding->Fields()) {
            // The first cast that fits decides the group. A null component fails every cast and is
            // left out, which keeps null away from Widget.
            if (auto* button = dynamic_cast<Engine::Button*>(f.Component)) {
                nlohmann::json w = Widget(f.Name, button);
                w["interactable"] = button->IsInteractable();
                buttons.push_back(std::move(w));
            } else if (auto* toggle = dynamic_cast<Engine::Toggle*>(f.Component)) {
                nlohmann::json w = Widget(f.Name, toggle);
                w["interactable"] = toggle->IsInteractable();
                w["isOn"] = toggle->isOn();
                // Both toggle classes go into the same list with the same keys, so a reader cannot
                // tell them apart.
                toggles.push_back(std::move(w));
            } else if (auto* knob = dynamic_cast<Extension::UIToggle*>(f.Component)) {
                nlohmann::json w = Widget(f.Name, knob);
                w["interactable"] = knob->IsInteractable();
                w["isOn"] = knob->isOn();
                toggles.push_back(std::move(w));
            } else if (auto* text = dynamic_cast<Engine::Text*>(f.Component)) {
                nlohmann::json w = Widget(f.Name, text);
                w["text"] = text->text();
                texts.push_back(std::move(w));
            }
        }
        // Keyed by page type name, while "pages" is an array; an open page without widgets still
        // gets three empty lists.
        bindings[name] = {{"buttons", buttons}, {"toggles", toggles}, {"texts", texts}};
    }
    out["pages"] = pages;
    out["bindings"] = bindings;
    nlohmann::json positions = nlohmann::json::object();
    for (const auto& [name, transform] : screens->Transforms()) {
        const Engine::Vector2 p = UIScreenPoint::WindowPointOf(transform);
        positions[name] = {p.x, p.y};
    }
    out["positions"] = positions;
    return out;
}

bool UIDump::Write(const std::string& path, std::string& error) {
    // The argument 2 indents nested levels by two spaces, and the added newline ends the last line
    // of the text.
    return Engine::Files::WriteAtomic(path, Build().dump(2) + "\n", &error);
}

}  // namespace UI
