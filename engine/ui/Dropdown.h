#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/IPointerClickHandler.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Canvas;
class DropdownItem;
class Toggle;

// A choice among options: the caption shows the chosen option; a click opens a list built from the template (an
// inactive child holding a DropdownItem whose parent rectangle is the items' content, usually inside a scroll
// view) over a full-screen blocker; picking an item sets value and closes the list, a tap on the blocker closes
// it. A list that would leave the screen opens the other way (above the dropdown instead of below). The list sorts
// above everything on its layer (its own canvas at order 30000), the blocker just below it.
//
// Creation and destruction of the list, the blocker and the items are virtual so that a derived dropdown can keep
// them between openings. Items are laid out from the template's position one item height apart and the content
// takes their total height (unless a layout group on the content places them).
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };
    using DropdownEvent = UIEvent<int32_t>;
    static constexpr int32_t ListSortingOrder = 30000;

    RectTransform* templateRect() const { return _template.Get(); }
    void SetTemplate(RectTransform* value) { _template = value; }
    Text* captionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* value) {
        _captionText = value;
        RefreshShownValue();
    }
    Image* captionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* value) {
        _captionImage = value;
        RefreshShownValue();
    }

    const std::vector<OptionData>& options() const { return _options; }
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    // Empties the options (value becomes 0).
    void ClearOptions();

    int32_t value() const { return _value; }
    // Clamped to the options; onValueChanged runs when it changes.
    void SetValue(int32_t v) { Set(v, true); }
    void SetValueWithoutNotify(int32_t v) { Set(v, false); }
    DropdownEvent& onValueChanged() { return _onValueChanged; }
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    // Opens the list (nothing while it is open, or the dropdown is not active and interactable).
    void Show();
    // Closes the list.
    void Hide();
    bool IsExpanded() const { return _list.IsAlive(); }
    // The list while open.
    GameObject* list() const { return _list.Get(); }
    // The items of the open list, in option order.
    std::vector<DropdownItem*> items() const;

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;

    // The list object made from the template (a copy under the template's parent).
    virtual GameObject* CreateDropdownList(GameObject* listTemplate);
    virtual void DestroyDropdownList(GameObject* list);
    // A full-screen object under the root canvas that takes every touch outside the list and closes it.
    virtual GameObject* CreateBlocker(Canvas* rootCanvas);
    virtual void DestroyBlocker(GameObject* blocker);
    // One item copied from the template, under the template's parent.
    virtual DropdownItem* CreateItem(DropdownItem* itemTemplate);
    // Called for each item when the list closes (the list's destruction takes the items with it).
    virtual void DestroyItem(DropdownItem* item);

private:
    void Set(int32_t v, bool notify);
    void OnSelectItem(Toggle* toggle);

    Ref<RectTransform> _template;
    Ref<Text> _captionText;
    Ref<Image> _captionImage;
    std::vector<OptionData> _options;
    int32_t _value = 0;
    DropdownEvent _onValueChanged;

    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
    std::vector<Ref<DropdownItem>> _items;
};

}  // namespace Engine
