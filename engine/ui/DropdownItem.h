#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

// One row of an open dropdown list: its label, optional image and the toggle that picks it. The list's template
// holds one (inactive once the list is built); the dropdown copies it for each option.
class DropdownItem : public Component {
public:
    Text* text() const { return _text.Get(); }
    void SetText(Text* value) { _text = value; }
    Image* image() const { return _image.Get(); }
    void SetImage(Image* value) { _image = value; }
    Toggle* toggle() const { return _toggle.Get(); }
    void SetToggle(Toggle* value) { _toggle = value; }
    RectTransform* rectTransform() const;

private:
    Ref<Text> _text;
    Ref<Image> _image;
    Ref<Toggle> _toggle;
};

}  // namespace Engine
