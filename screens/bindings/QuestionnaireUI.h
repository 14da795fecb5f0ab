/*
 * Holds the references for one question at a time: its texts, an input field for typed answers,
 * and a list of toggles with texts for chosen ones. The options are vectors, so their number can
 * vary without new members.
 */
#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/core/BaseUI.h"
#include "screens/core/StateInputField.h"

namespace UI {

// The widgets of QuestionnairePage; the template sets every reference.
class QuestionnaireUI : public UI::Core::BaseUI {
public:
    Engine::Ref<Engine::Button> EscBtn;
    Engine::Ref<Engine::Button> NextBtn;
    Engine::Ref<Engine::Text> NextBtnText;
    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Question;
    Engine::Ref<Engine::Text> Des;
    Engine::Ref<UI::Extension::StateInputField> InputField;
    // Kept apart from ChooseTexts; nothing in this class forces equal lengths, so check both sizes
    // before using one index for both.
    std::vector<Engine::Ref<Engine::Toggle>> ChooseArray;
    std::vector<Engine::Ref<Engine::Text>> ChooseTexts;
    Engine::Ref<Engine::ToggleGroup> ChooseGroup;
    Engine::Ref<Engine::Text> PlaceHolder;

    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<QuestionnaireUI>& b);
};

}  // namespace UI
