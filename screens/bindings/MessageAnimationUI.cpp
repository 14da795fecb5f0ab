/*
 * Lists the widget references of one message panel in two forms: Fields pairs each name with the
 * object held right now, and Describe pairs the same name with a pointer to the member. Both take
 * the entries of BaseUI first and then add the same sixteen in the same order, so a change to one
 * list calls for the same change in the other.
 */
#include "screens/bindings/MessageAnimationUI.h"

namespace UI {

std::vector<MessageAnimationUI::Field> MessageAnimationUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    // Each name is a plain string that the compiler does not check against the member beside it,
    // so renaming a member leaves the string as it was.
    fields.push_back({"PanelPlacer", PanelPlacer.Get()});
    fields.push_back({"PanelAnimation", PanelAnimation.Get()});
    fields.push_back({"MessagePlacer", MessagePlacer.Get()});
    fields.push_back({"MessageText", MessageText.Get()});
    fields.push_back({"NoPlacer", NoPlacer.Get()});
    fields.push_back({"NoImage", NoImage.Get()});
    fields.push_back({"NoButton", NoButton.Get()});
    fields.push_back({"NoTextPlacer", NoTextPlacer.Get()});
    fields.push_back({"NoTextText", NoTextText.Get()});
    fields.push_back({"YesPlacer", YesPlacer.Get()});
    fields.push_back({"YesImage", YesImage.Get()});
    fields.push_back({"YesButton", YesButton.Get()});
    fields.push_back({"YesTextPlacer", YesTextPlacer.Get()});
    fields.push_back({"YesTextText", YesTextText.Get()});
    fields.push_back({"picPlacer", picPlacer.Get()});
    fields.push_back({"picImage", picImage.Get()});
    return fields;
}

void MessageAnimationUI::Describe(Engine::FieldBinder<MessageAnimationUI>& b) {
    // The base class comes first here, as BaseUI::Fields() does above. A member pointer such as
    // &MessageAnimationUI::PanelPlacer names a member without an object, which lets a static
    // method build this list.
    b.Inherit<UI::Core::BaseUI>()
        .Field("PanelPlacer", &MessageAnimationUI::PanelPlacer)
        .Field("PanelAnimation", &MessageAnimationUI::PanelAnimation)
        .Field("MessagePlacer", &MessageAnimationUI::MessagePlacer)
        .Field("MessageText", &MessageAnimationUI::MessageText)
        .Field("NoPlacer", &MessageAnimationUI::NoPlacer)
        .Field("NoImage", &MessageAnimationUI::NoImage)
        .Field("NoButton", &MessageAnimationUI::NoButton)
        .Field("NoTextPlacer", &MessageAnimationUI::NoTextPlacer)
        .Field("NoTextText", &MessageAnimationUI::NoTextText)
        .Field("YesPlacer", &MessageAnimationUI::YesPlacer)
        .Field("YesImage", &MessageAnimationUI::YesImage)
        .Field("YesButton", &MessageAnimationUI::YesButton)
        .Field("YesTextPlacer", &MessageAnimationUI::YesTextPlacer)
        .Field("YesTextText", &MessageAnimationUI::YesTextText)
        .Field("picPlacer", &MessageAnimationUI::picPlacer)
        .Field("picImage", &MessageAnimationUI::picImage);
}

}  // namespace UI
