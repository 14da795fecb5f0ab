#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of QuestionNewUserPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class QuestionNewUserUI : public UI::Core::BaseUI {
public:
    Engine::Ref<Engine::GameObject> Question1Go;
    Engine::Ref<Engine::RectTransform> Question1Trans;
    Engine::Ref<Engine::GameObject>
        Question1QuestionView;  // the object of its QuestionView: that component is not in the build yet
    Engine::Ref<Engine::GameObject> Question2Go;
    Engine::Ref<Engine::RectTransform> Question2Trans;
    Engine::Ref<Engine::GameObject>
        Question2QuestionView;  // the object of its QuestionView: that component is not in the build yet
    Engine::Ref<Engine::GameObject> Question3Go;
    Engine::Ref<Engine::RectTransform> Question3Trans;
    Engine::Ref<Engine::GameObject>
        Question3QuestionView;  // the object of its QuestionView: that component is not in the build yet
    Engine::Ref<Engine::GameObject> QuestionBtnGo;
    Engine::Ref<Engine::RectTransform> QuestionBtnTrans;
    Engine::Ref<Engine::Button> QuestionBtnBtn;
    Engine::Ref<Engine::GameObject> BtnTextGo;
    Engine::Ref<Engine::RectTransform> BtnTextTrans;
    Engine::Ref<Engine::Text> BtnTextText;

    void Create() override;
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    static void Describe(Engine::FieldBinder<QuestionNewUserUI>& b);
};

}  // namespace UI
