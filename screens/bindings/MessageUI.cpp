/*
 * Names the nine widget references of a simple message panel, once as objects through Fields and
 * once as member pointers through Describe. Both put the BaseUI part first and keep the same names
 * and order.
 */
#include "screens/bindings/MessageUI.h"

namespace UI {

// The return type needs the MessageUI:: prefix because it stands before the class scope opens;
// inside the body plain Field is enough.
std::vector<MessageUI::Field> MessageUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"MessageTextPlacer", MessageTextPlacer.Get()});
    fields.push_back({"MessageTextText", MessageTextText.Get()});
    fields.push_back({"YesBtnPlacer", YesBtnPlacer.Get()});
    fields.push_back({"YesBtnImage", YesBtnImage.Get()});
    fields.push_back({"YesBtnButton", YesBtnButton.Get()});
    fields.push_back({"YesTextPlacer", YesTextPlacer.Get()});
    fields.push_back({"YesTextText", YesTextText.Get()});
    fields.push_back({"IconPlacer", IconPlacer.Get()});
    fields.push_back({"IconImage", IconImage.Get()});
    return fields;
}

void MessageUI::Describe(Engine::FieldBinder<MessageUI>& b) {
    // The binder is typed for MessageUI, so the base members enter through Inherit and not through
    // Field calls here.
    b.Inherit<UI::Core::BaseUI>()
        .Field("MessageTextPlacer", &MessageUI::MessageTextPlacer)
        .Field("MessageTextText", &MessageUI::MessageTextText)
        .Field("YesBtnPlacer", &MessageUI::YesBtnPlacer)
        .Field("YesBtnImage", &MessageUI::YesBtnImage)
        .Field("YesBtnButton", &MessageUI::YesBtnButton)
        .Field("YesTextPlacer", &MessageUI::YesTextPlacer)
        .Field("YesTextText", &MessageUI::YesTextText)
        .Field("IconPlacer", &MessageUI::IconPlacer)
        .Field("IconImage", &MessageUI::IconImage);
}

}  // namespace UI
