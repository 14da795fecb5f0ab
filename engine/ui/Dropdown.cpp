/*
 * Keeps a list of options and a chosen index, and opens a pop-up list built by cloning a template.
 * Show clones the template, makes one item per option, fits and places the list, then puts a
 * full-screen blocker beneath it. A toggled item goes through OnSelectItem, which stores the index
 * and calls Hide; a click on the blocker calls Hide directly. The list reference doubles as the
 * open state, so it must be set before anything that may call Hide.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Check.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Render.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiClone.h"

namespace Engine {
namespace {

// The outermost canvas above the component (the screen's root canvas).
Canvas* RootCanvasOf(const Component* c) {
    // Each canvas met on the way up replaces the one before, so the topmost wins; without any
    // canvas the result is null.
    Canvas* found = nullptr;
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

}  // namespace

void Dropdown::Awake() {
    Selectable::Awake();
    // The template serves only as a pattern: Show activates its clone and leaves the template
    // itself hidden.
    if (RectTransform* t = _template.Get()) t->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::SetOptions(std::vector<OptionData> value) {
    _options = std::move(value);
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
    // order. A value of 5 with three new options becomes 2. Listeners are not told.
    _value = std::clamp<int32_t>(_value, 0, std::max<int32_t>(0, static_cast<int32_t>(_options.size()) - 1));
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) _options.push_back({t, nullptr});
    // The index stays, but the caption may change: a dropdown that was empty now shows its first
    // option.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int32_t v, bool notify) {
    const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(_options.size()) - 1);
    v = std::clamp(v, 0, last);
    // Choosing the current option again ends here, with no refresh and no event.
    if (v == _value) return;
    _value = v;
    // The caption is updated before the event, so listeners find the new value already shown.
    RefreshShownValue();
    if (notify) _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // With no options the value 0 fails the size test, which clears the caption and disables the
    // image.
    const bool has = _value >= 0 && static_cast<size_t>(_value) < _options.size();
    if (Text* caption = _captionText.Get()) caption->SetText(has ? _options[static_cast<size_t>(_value)].text : "");
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(has ? _options[static_cast<size_t>(_value)].image : nullptr);
        image->SetEnabled(has && image->sprite() != nullptr);
    }
    Render::MarkDirty();
}

// Destroyed items are left out, so a position in the result can differ from the option index.
std::vector<DropdownItem*> Dropdown::items() const {
    std::vector<DropdownItem*> out;
    for (const auto& r : _items) {
        if (DropdownItem* i = r.Get()) out.push_back(i);
    }
    return out;
}

void Dropdown::OnPointerClick(const PointerEventData&) { Show(); }

void Dropdown::Show() {
    // A live list means the dropdown is already open, and a second clone would lose track of the
    // first.
    if (!IsActive() || !IsInteractable() || _list.IsAlive()) return;
    RectTransform* templ = _template.Get();
    if (!Check(templ != nullptr, "[Dropdown] '", gameObject()->name(),
               "' has no list template; the list stays closed")) {
        return;
    }
    // Tested on the template before cloning, so a template without an item leaves no half-built
    // list behind.
    if (!Check(templ->gameObject()->GetComponentInChildren<DropdownItem>(true) != nullptr, "[Dropdown] '",
               gameObject()->name(), "': its template holds no item; the list stays closed")) {
        return;
    }
    Canvas* root = RootCanvasOf(this);
    GameObject* list = CreateDropdownList(templ->gameObject());
    if (!list) return;
    list->SetName("Dropdown List");
    list->SetActive(true);
    // Stored this early because Hide returns at once without it, and the failure path below relies
    // on Hide to remove the clone.
    _list = list;

    // The list draws and takes touches above the page; the blocker sorts just below it.
    const Canvas* own = Canvas::FindFor(this);
    const std::string layer = own ? own->SortingCanvas()->sortingLayerName() : "Default";
    Canvas* listCanvas = list->GetComponent<Canvas>();
    if (!listCanvas) listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingLayerName(layer);
    listCanvas->SetSortingOrder(ListSortingOrder);
    if (!list->GetComponent<GraphicRaycaster>()) list->AddComponent<GraphicRaycaster>();

    // This is the item inside the clone, so the copies made from it land in the new list and not
    // in the template.
    DropdownItem* itemTemplate = list->GetComponentInChildren<DropdownItem>(true);
    if (!Check(itemTemplate != nullptr, "[Dropdown] '", gameObject()->name(),
               "': the list holds no item; it is closed again")) {
        Hide();
        return;
    }
    itemTemplate->gameObject()->SetActive(true);
    RectTransform* itemRect = itemTemplate->rectTransform();
    auto* content = dynamic_cast<RectTransform*>(itemTemplate->transform()->parent());
    const Vector2 templatePos = itemRect ? itemRect->anchoredPosition() : Vector2{};
    // The room the template leaves between its item's edges and the content's (kept around the whole column).
    float roomBelow = 0.0f, roomAbove = 0.0f;
    if (content && itemRect) {
        const Rect ir = itemRect->rect(), cr = content->rect();
        const Vector3 lp = itemRect->localPosition();
        // The local position brings the item's edges into the content's space. With centred
        // pivots, an item 20 high in a content 28 high gives roomBelow = -10 + 0 + 14 = 4 and
        // roomAbove = 10 + 0 - 14 = -4: room above comes out negative.
        roomBelow = ir.yMin() + lp.y - cr.yMin();
        roomAbove = ir.yMax() + lp.y - cr.yMax();
    }
    const float itemHeight = itemRect ? itemRect->rect().height : 0.0f;
    // A layout group places the items itself, so the manual positions and the height fitting below
    // are skipped.
    const bool placedByGroup = content && content->gameObject()->GetComponent<LayoutGroup>();

    _items.clear();
    for (size_t i = 0; i < _options.size(); ++i) {
        DropdownItem* item = CreateItem(itemTemplate);
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->gameObject()->SetName("Item " + std::to_string(i) + ": " + _options[i].text);
        if (Text* t = item->text()) t->SetText(_options[i].text);
        if (Image* img = item->image()) {
            img->SetSprite(_options[i].image);
            img->SetEnabled(_options[i].image != nullptr);
        }
        if (Toggle* toggle = item->toggle()) {
            // Set without notifying and before the listener is added, so building the list never
            // counts as a choice.
            toggle->SetIsOnWithoutNotify(static_cast<int32_t>(i) == _value);
            // The listener holds a Ref, so a toggle destroyed meanwhile arrives as null, which
            // OnSelectItem ignores.
            Ref<Toggle> ref = toggle;
            toggle->onValueChanged().AddListener(this, [this, ref](bool) { OnSelectItem(ref.Get()); });
        }
        if (!placedByGroup && item->rectTransform()) {
            // Rows go downwards from the template's place: at y -10 with height 20, the row of
            // index 2 sits at -50.
            item->rectTransform()->SetAnchoredPosition(
                {templatePos.x, templatePos.y - itemHeight * static_cast<float>(i)});
        }
        _items.emplace_back(item);
    }
    // The pattern item had to be active for copying; now it is hidden so that it does not show as
    // an extra row.
    itemTemplate->gameObject()->SetActive(false);

    // The content is as tall as its items (plus the room the template left around its one item).
    if (content && itemRect && !placedByGroup) {
        Vector2 size = content->sizeDelta();
        // Subtracting the negative roomAbove adds it: three items of 20 with 4 of room on both
        // sides give 60 + 4 + 4 = 68.
        size.y = itemHeight * static_cast<float>(_items.size()) + roomBelow - roomAbove;
        content->SetSizeDelta(size);
        // A list taller than its items shrinks to them.
        if (auto* listRect = dynamic_cast<RectTransform*>(list->transform())) {
            // Measured after the content got its new height. A list of 150 over a content of 68
            // loses 82; a content taller than the list changes nothing here.
            const float extra = listRect->rect().height - content->rect().height;
            if (extra > 0.0f) {
                Vector2 ls = listRect->sizeDelta();
                ls.y -= extra;
                listRect->SetSizeDelta(ls);
            }
        }
    }

    // A list that would hang out of the screen opens the other way (above the dropdown instead of below).
    if (auto* listRect = dynamic_cast<RectTransform*>(list->transform()); listRect && root) {
        if (const auto* rootRect = dynamic_cast<const RectTransform*>(root->transform())) {
            Vector3 lc[4], rc[4];
            listRect->GetWorldCorners(lc);
            rootRect->GetWorldCorners(rc);
            // The small tolerance keeps rounding from flipping a list that ends exactly at the
            // screen's edge.
            if (lc[0].y < rc[0].y - 0.001f || lc[1].y > rc[1].y + 0.001f) {
                const Vector2 amin = listRect->anchorMin(), amax = listRect->anchorMax(), pv = listRect->pivot();
                const Vector2 pos = listRect->anchoredPosition();
                // Mirrors the placement vertically. Anchors at y 0, pivot 1 and offset -2 become
                // anchors at 1, pivot 0 and offset 2. The old maximum gives the new minimum, so
                // the anchors stay in order: 0.2 to 0.3 turns into 0.7 to 0.8.
                listRect->SetAnchors({amin.x, 1.0f - amax.y}, {amax.x, 1.0f - amin.y});
                listRect->SetPivot({pv.x, 1.0f - pv.y});
                listRect->SetAnchoredPosition({pos.x, -pos.y});
            }
        }
    }

    // Made last because CreateBlocker reads the sorting layer and order from the list's finished
    // canvas.
    GameObject* blocker = CreateBlocker(root);
    _blocker = blocker;
    Render::MarkDirty();
}

void Dropdown::Hide() {
    GameObject* list = _list.Get();
    // A closed dropdown returns here, so OnDisable and repeated calls need no test of their own.
    if (!list) return;
    for (const auto& r : _items) {
        if (DropdownItem* item = r.Get()) DestroyItem(item);
    }
    _items.clear();
    // Cleared before the destruction, so the dropdown already counts as closed and a nested Hide
    // does nothing.
    _list.Reset();
    DestroyDropdownList(list);
    if (GameObject* blocker = _blocker.Get()) DestroyBlocker(blocker);
    _blocker.Reset();
    if (IsActive()) EventSystem::current()->SetSelectedGameObject(gameObject());
    Render::MarkDirty();
}

void Dropdown::OnSelectItem(Toggle* toggle) {
    if (!toggle || !_list.IsAlive()) return;
    // A click on the row that was already on switches it off; it is put back on without notifying,
    // which would call this method again.
    if (!toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
    int32_t index = -1;
    for (size_t i = 0; i < _items.size(); ++i) {
        const DropdownItem* item = _items[i].Get();
        if (item && item->toggle() == toggle) index = static_cast<int32_t>(i);
    }
    // A toggle that belongs to no item leaves the index at -1: the value stays and the list just
    // closes.
    if (index >= 0) SetValue(index);
    Hide();
}

GameObject* Dropdown::CreateDropdownList(GameObject* listTemplate) {
    // The clone shares the template's parent, so its copied anchors and offsets refer to the same
    // rectangle.
    return UiClone::Clone(listTemplate, listTemplate->transform()->parent());
}

void Dropdown::DestroyDropdownList(GameObject* list) { GameObject::Destroy(list); }

GameObject* Dropdown::CreateBlocker(Canvas* rootCanvas) {
    Transform* parent = rootCanvas ? rootCanvas->transform() : nullptr;
    GameObject* blocker = GameObject::CreateWith<RectTransform>("Blocker", parent);
    static_cast<RectTransform*>(blocker->transform())->Stretch();
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    const Canvas* listCanvas = _list.Get() ? _list->GetComponent<Canvas>() : nullptr;
    canvas->SetSortingLayerName(listCanvas ? listCanvas->sortingLayerName() : "Default");
    // One below the list, so the list's items stay reachable while the blocker covers the page: a
    // list at 100 gives 99.
    canvas->SetSortingOrder((listCanvas ? listCanvas->sortingOrder() : ListSortingOrder) - 1);
    blocker->AddComponent<GraphicRaycaster>();
    auto* image = blocker->AddComponent<Image>();
    // Fully transparent, so the page stays visible behind the open list.
    image->SetColor(Color{0, 0, 0, 0});
    auto* button = blocker->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    button->onClick().AddListener(this, [this] { Hide(); });
    return blocker;
}

void Dropdown::DestroyBlocker(GameObject* blocker) { GameObject::Destroy(blocker); }

DropdownItem* Dropdown::CreateItem(DropdownItem* itemTemplate) {
    GameObject* copy = UiClone::Clone(itemTemplate->gameObject(), itemTemplate->transform()->parent());
    return copy ? copy->GetComponent<DropdownItem>() : nullptr;
}

// Nothing to do per item: the copies sit beside the pattern item inside the list and go when the
// list is destroyed.
void Dropdown::DestroyItem(DropdownItem*) {}

}  // namespace Engine
