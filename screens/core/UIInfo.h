#pragma once
#include <functional>
#include <string>
#include <typeindex>

#include "engine/scene/GameObject.h"
#include "screens/core/UILayer.h"
#include "screens/core/UIPolicy.h"
#include "screens/core/UIType.h"

namespace UI::Core {

class BasePage;
class BaseUI;

// A page class as the page table names it: its class name and how to add it to a page object. A page whose
// class is not part of the game yet has a name and no Add.
struct UIPageClass {
    std::string Name;
    std::function<BasePage*(Engine::GameObject&)> Add;

    template <class TPage>
    static UIPageClass Of(std::string name) {
        return {std::move(name), [](Engine::GameObject& o) -> BasePage* { return o.AddComponent<TPage>(); }};
    }
};

// A binding class: its class name (also the page template's name), its type and how to add it (used only
// outside static mode).
struct UIBindingClass {
    std::string Name;
    std::type_index Type = typeid(void);
    std::function<BaseUI*(Engine::GameObject&)> Add;

    template <class TBinding>
    static UIBindingClass Of(std::string name) {
        return {std::move(name), typeid(TBinding),
                [](Engine::GameObject& o) -> BaseUI* { return o.AddComponent<TBinding>(); }};
    }
};

// One page description of the page table.
struct UIInfo {
    UI::UIType UIType = UI::UIType::None;
    UI::UILayer Layer = UI::UILayer::Background;
    UIPageClass PageType;
    UIBindingClass BaseUI;
    UI::UIPolicy Policy = UI::UIPolicy::Default;

    UIInfo() = default;
    UIInfo(UI::UIType type, UI::UILayer layer, UIPageClass pageType, UIBindingClass baseUI, UI::UIPolicy policy)
        : UIType(type), Layer(layer), PageType(std::move(pageType)), BaseUI(std::move(baseUI)), Policy(policy) {}

    // The resource path of the page template: "Prefab/Page/" and the binding class name.
    std::string TemplatePath() const { return "Prefab/Page/" + BaseUI.Name; }
};

}  // namespace UI::Core
