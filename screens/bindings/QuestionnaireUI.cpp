/*
 * Reports and describes the widgets of a questionnaire page whose references come from the
 * template alone, so there is no path table and no Create here. Fields reads the current pointers
 * of one page, while Describe lists the members themselves for the binder. The two treat the
 * option vectors differently: Fields gives one entry per element, Describe one name per vector.
 */
#include "screens/bindings/QuestionnaireUI.h"

namespace UI {

// The base entries come first, then this page's. The single widgets are pushed without a null
// check, so an unset reference still has its entry.
std::vector<QuestionnaireUI::Field> QuestionnaireUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"EscBtn", EscBtn.Get()});
    fields.push_back({"NextBtn", NextBtn.Get()});
    fields.push_back({"NextBtnText", NextBtnText.Get()});
    fields.push_back({"Title", Title.Get()});
    fields.push_back({"Question", Question.Get()});
    fields.push_back({"Des", Des.Get()});
    fields.push_back({"InputField", InputField.Get()});
    // Elements are named by index: two toggles give ChooseArray[0] and ChooseArray[1], and an
    // empty vector adds nothing. The texts have a loop of their own, so the two vectors may differ
    // in length.
    for (size_t i = 0; i < ChooseArray.size(); ++i)
        fields.push_back({"ChooseArray[" + std::to_string(i) + "]", ChooseArray[i].Get()});
    for (size_t i = 0; i < ChooseTexts.size(); ++i)
        fields.push_back({"ChooseTexts[" + std::to_string(i) + "]", ChooseTexts[i].Get()});
    fields.push_back({"ChooseGroup", ChooseGroup.Get()});
    fields.push_back({"PlaceHolder", PlaceHolder.Get()});
    return fields;
}

// Inherit brings in the base members before this class adds its own. Both vectors are bound whole,
// so their length is not fixed here.
void QuestionnaireUI::Describe(Engine::FieldBinder<QuestionnaireUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("EscBtn", &QuestionnaireUI::EscBtn)
        .Field("NextBtn", &QuestionnaireUI::NextBtn)
        .Field("NextBtnText", &QuestionnaireUI::NextBtnText)
        .Field("Title", &QuestionnaireUI::Title)
        .Field("Question", &QuestionnaireUI::Question)
        .Field("Des", &QuestionnaireUI::Des)
        .Field("InputField", &QuestionnaireUI::InputField)
        .Field("ChooseArray", &QuestionnaireUI::ChooseArray)
        .Field("ChooseTexts", &QuestionnaireUI::ChooseTexts)
        .Field("ChooseGroup", &QuestionnaireUI::ChooseGroup)
        .Field("PlaceHolder", &QuestionnaireUI::PlaceHolder);
}

}  // namespace UI
