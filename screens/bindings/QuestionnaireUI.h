#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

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
    Engine::Ref<Engine::GameObject> InputField;  // the object of its StateInputField: that component is not in the build yet
    std::vector<Engine::Ref<Engine::GameObject>> ChooseArray;  // the objects of the toggles: the toggle widget is not in the engine yet
    std::vector<Engine::Ref<Engine::Text>> ChooseTexts;
    Engine::Ref<Engine::GameObject> ChooseGroup;  // the object of the toggle group: the widget is not in the engine yet
    Engine::Ref<Engine::Text> PlaceHolder;

    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<QuestionnaireUI>& b);
};

}  // namespace UI
