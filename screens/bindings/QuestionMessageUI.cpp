/*
 * Makes the references of a question dialog with yes and no buttons available by name. Fields
 * reports what one instance currently holds, and Describe registers the members with a binder. The
 * class has no object references, so both cover the same fourteen members on top of those of
 * BaseUI.
 */
#include "screens/bindings/QuestionMessageUI.h"

namespace UI {

// The pointers are copied out when the method runs and do not follow later changes to the
// references. Unset references keep their entry.
std::vector<QuestionMessageUI::Field> QuestionMessageUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"IconPlacer", IconPlacer.Get()});
    fields.push_back({"IconImage", IconImage.Get()});
    fields.push_back({"DocPlacer", DocPlacer.Get()});
    fields.push_back({"DocText", DocText.Get()});
    fields.push_back({"YesPlacer", YesPlacer.Get()});
    fields.push_back({"YesImage", YesImage.Get()});
    fields.push_back({"YesButton", YesButton.Get()});
    fields.push_back({"YesTextPlacer", YesTextPlacer.Get()});
    fields.push_back({"YesTextText", YesTextText.Get()});
    fields.push_back({"NoPlacer", NoPlacer.Get()});
    fields.push_back({"NoImage", NoImage.Get()});
    fields.push_back({"NoButton", NoButton.Get()});
    fields.push_back({"NoTextPlacer", NoTextPlacer.Get()});
    fields.push_back({"NoTextText", NoTextText.Get()});
    return fields;
}

// Keep this list in step with Fields: a member missing here is not registered, even if Fields
// reports it.
void QuestionMessageUI::Describe(Engine::FieldBinder<QuestionMessageUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("IconPlacer", &QuestionMessageUI::IconPlacer)
        .Field("IconImage", &QuestionMessageUI::IconImage)
        .Field("DocPlacer", &QuestionMessageUI::DocPlacer)
        .Field("DocText", &QuestionMessageUI::DocText)
        .Field("YesPlacer", &QuestionMessageUI::YesPlacer)
        .Field("YesImage", &QuestionMessageUI::YesImage)
        .Field("YesButton", &QuestionMessageUI::YesButton)
        .Field("YesTextPlacer", &QuestionMessageUI::YesTextPlacer)
        .Field("YesTextText", &QuestionMessageUI::YesTextText)
        .Field("NoPlacer", &QuestionMessageUI::NoPlacer)
        .Field("NoImage", &QuestionMessageUI::NoImage)
        .Field("NoButton", &QuestionMessageUI::NoButton)
        .Field("NoTextPlacer", &QuestionMessageUI::NoTextPlacer)
        .Field("NoTextText", &QuestionMessageUI::NoTextText);
}

}  // namespace UI
