/*
 * Declares the references through which the page's code reaches one question text, six toggles
 * with their labels, and a submit button with its text. Each node gives three references: its
 * object, its RectTransform and the one component that matters there. Create fills them from
 * paths, Fields reports them on a live page, and Describe gives the binder the list of members by
 * name. A widget added here has to be carried through all of these and Nodes as well.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of QuestionReturnPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class QuestionReturnUI : public UI::Core::BaseUI {
public:
    // Member names join the node name and a suffix: Go is the object, Trans its RectTransform, and
    // the last part the component, so Question1 gives Question1Go, Question1Trans and
    // Question1Text.
    Engine::Ref<Engine::GameObject> Question1Go;
    Engine::Ref<Engine::RectTransform> Question1Trans;
    Engine::Ref<Engine::Text> Question1Text;
    // First of six toggle and label pairs. This one has no number, so Toggle1 is the second option
    // and Toggle5 the sixth; code that maps an option index to a member must treat index 0 apart.
    Engine::Ref<Engine::GameObject> ToggleGo;
    Engine::Ref<Engine::RectTransform> ToggleTrans;
    // The doubled name follows the same rule: node Toggle, component Toggle.
    Engine::Ref<Engine::Toggle> ToggleToggle;
    Engine::Ref<Engine::GameObject> LabelGo;
    Engine::Ref<Engine::RectTransform> LabelTrans;
    Engine::Ref<Engine::Text> LabelText;
    Engine::Ref<Engine::GameObject> Toggle1Go;
    Engine::Ref<Engine::RectTransform> Toggle1Trans;
    Engine::Ref<Engine::Toggle> Toggle1Toggle;
    Engine::Ref<Engine::GameObject> Label1Go;
    Engine::Ref<Engine::RectTransform> Label1Trans;
    Engine::Ref<Engine::Text> Label1Text;
    Engine::Ref<Engine::GameObject> Toggle2Go;
    Engine::Ref<Engine::RectTransform> Toggle2Trans;
    Engine::Ref<Engine::Toggle> Toggle2Toggle;
    Engine::Ref<Engine::GameObject> Label2Go;
    Engine::Ref<Engine::RectTransform> Label2Trans;
    Engine::Ref<Engine::Text> Label2Text;
    Engine::Ref<Engine::GameObject> Toggle3Go;
    Engine::Ref<Engine::RectTransform> Toggle3Trans;
    Engine::Ref<Engine::Toggle> Toggle3Toggle;
    Engine::Ref<Engine::GameObject> Label3Go;
    Engine::Ref<Engine::RectTransform> Label3Trans;
    Engine::Ref<Engine::Text> Label3Text;
    Engine::Ref<Engine::GameObject> Toggle4Go;
    Engine::Ref<Engine::RectTransform> Toggle4Trans;
    Engine::Ref<Engine::Toggle> Toggle4Toggle;
    Engine::Ref<Engine::GameObject> Label4Go;
    Engine::Ref<Engine::RectTransform> Label4Trans;
    Engine::Ref<Engine::Text> Label4Text;
    Engine::Ref<Engine::GameObject> Toggle5Go;
    Engine::Ref<Engine::RectTransform> Toggle5Trans;
    Engine::Ref<Engine::Toggle> Toggle5Toggle;
    Engine::Ref<Engine::GameObject> Label5Go;
    Engine::Ref<Engine::RectTransform> Label5Trans;
    Engine::Ref<Engine::Text> Label5Text;
    // The button and its caption are separate nodes, so changing the caption goes through
    // SubmitTextText, not SubmitBtnBtn.
    Engine::Ref<Engine::GameObject> SubmitBtnGo;
    Engine::Ref<Engine::RectTransform> SubmitBtnTrans;
    Engine::Ref<Engine::Button> SubmitBtnBtn;
    Engine::Ref<Engine::GameObject> SubmitTextGo;
    Engine::Ref<Engine::RectTransform> SubmitTextTrans;
    Engine::Ref<Engine::Text> SubmitTextText;

    void Create() override;
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    // Static, so the members can be described without a page object.
    static void Describe(Engine::FieldBinder<QuestionReturnUI>& b);
};

}  // namespace UI
