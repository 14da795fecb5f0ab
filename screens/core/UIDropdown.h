#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/template/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace UI::Extension {

// A dropdown that reports every click (OnClick, before the list opens) and keeps its list and blocker between
// openings: closing only hides them, and the list reopens scrolled where it was left (the items are made anew
// from the template each time).
class UIDropdown : public Engine::Dropdown {
public:
    // Run on every click on the dropdown, before the list opens.
    Engine::UIEvent<> OnClick;

    // The name the widget bindings generate for this widget kind.
    std::string GetGenName() const { return "Dropdown"; }

    void OnPointerClick(const Engine::PointerEventData& data) override;

    // The stored list and blocker (nullptr before the first opening).
    Engine::GameObject* storedList() const { return _dropdown.Get(); }
    Engine::GameObject* storedBlocker() const { return _blocker.Get(); }

    static void Describe(Engine::FieldBinder<UIDropdown>& b);

protected:
    Engine::GameObject* CreateDropdownList(Engine::GameObject* listTemplate) override;
    void DestroyDropdownList(Engine::GameObject* list) override;
    Engine::GameObject* CreateBlocker(Engine::Canvas* rootCanvas) override;
    void DestroyBlocker(Engine::GameObject* blocker) override;
    void DestroyItem(Engine::DropdownItem* item) override;

private:
    Engine::Ref<Engine::GameObject> _blocker;
    Engine::Ref<Engine::Button> _blockerButton;
    Engine::Ref<Engine::GameObject> _dropdown;
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Vector2 _rectMin;
    Engine::Vector2 _rectMax;
    Engine::Vector2 _size;
    float _height = 0.0f;
    Engine::Ref<Engine::DropdownItem> item;
};

}  // namespace UI::Extension
