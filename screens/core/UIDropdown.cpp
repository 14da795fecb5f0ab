/*
 * Keeps a dropdown's list and blocker between openings instead of building them each time. The
 * first opening lets the base class create them and remembers them; closing only hides them, and
 * the next opening shows them again with the list's saved layout and vertical position. Item rows
 * are not kept: DestroyItem really destroys them.
 */
#include "screens/core/UIDropdown.h"

#include "engine/scene/GameObject.h"

namespace UI::Extension {

void UIDropdown::OnPointerClick(const Engine::PointerEventData& data) {
    // Listeners run before the base class handles the click.
    OnClick.Invoke();
    Dropdown::OnPointerClick(data);
}

Engine::GameObject* UIDropdown::CreateDropdownList(Engine::GameObject* listTemplate) {
    // A list that has been destroyed counts as not there, so it is built and measured anew.
    if (!_dropdown.IsAlive()) {
        Engine::GameObject* list = Dropdown::CreateDropdownList(listTemplate);
        _dropdown = list;
        if (!list) return nullptr;
        list->SetActive(true);
        item = list->GetComponentInChildren<Engine::DropdownItem>(true);
        _rect = item.Get() ? dynamic_cast<Engine::RectTransform*>(item->transform()->parent()) : nullptr;
        if (Engine::RectTransform* r = _rect.Get()) {
            _rectMin = r->offsetMin();
            _rectMax = r->offsetMax();
            _size = r->sizeDelta();
        }
        return list;
    }
    Engine::GameObject* list = _dropdown.Get();
    list->SetActive(true);
    if (Engine::RectTransform* r = _rect.Get()) {
        // Undoes size changes made since the list was first built, which would otherwise carry
        // over. The height comes last because setting the offsets moves the rectangle: closed at y
        // 120, it reopens at 120.
        r->SetOffsetMin(_rectMin);
        r->SetOffsetMax(_rectMax);
        r->SetSizeDelta(_size);
        Engine::Vector3 p = r->localPosition();
        p.y = _height;
        r->SetLocalPosition(p);
    }
    if (Engine::DropdownItem* i = item.Get()) i->gameObject()->SetActive(true);
    return list;
}

void UIDropdown::DestroyDropdownList(Engine::GameObject* list) {
    if (list) list->SetActive(false);
    if (Engine::RectTransform* r = _rect.Get()) _height = r->localPosition().y;
}

Engine::GameObject* UIDropdown::CreateBlocker(Engine::Canvas* rootCanvas) {
    if (!_blocker.IsAlive()) {
        Engine::GameObject* blocker = Dropdown::CreateBlocker(rootCanvas);
        _blocker = blocker;
        _blockerButton = blocker ? blocker->GetComponent<Engine::Button>() : nullptr;
        return blocker;
    }
    // The kept blocker stays where it was first built; rootCanvas plays no part in a reopening.
    _blocker->SetActive(true);
    // Closing switched the button off; without it a tap beside the reopened list would not close it.
    if (Engine::Button* b = _blockerButton.Get()) b->SetEnabled(true);
    return _blocker.Get();
}

void UIDropdown::DestroyBlocker(Engine::GameObject* blocker) {
    if (blocker) blocker->SetActive(false);
    if (Engine::Button* b = _blockerButton.Get()) b->SetEnabled(false);
}

void UIDropdown::DestroyItem(Engine::DropdownItem* dropdownItem) {
    if (!dropdownItem) return;
    // Out of the layout and the touches at once; the object goes at the end of the frame.
    dropdownItem->gameObject()->SetActive(false);
    Engine::GameObject::Destroy(dropdownItem->gameObject());
}

void UIDropdown::Describe(Engine::FieldBinder<UIDropdown>& b) { b.Inherit<Engine::Dropdown>(); }

}  // namespace UI::Extension
