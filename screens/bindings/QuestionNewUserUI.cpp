/*
 * Connects the references of QuestionNewUserUI to three question nodes and a button with its
 * caption, and makes them available by name. Create resolves the nodes in the order of the Nodes
 * table; the questions are handled by hand, the button and caption through Bind. Fields and
 * Describe then expose the members, with Fields leaving out every reference that points to a plain
 * object.
 */
#include "screens/bindings/QuestionNewUserUI.h"

namespace UI {

// The QuestionView suffix leads to a reference of type GameObject, not to a component, so code
// using this table must not expect a component for it.
const std::vector<UI::Core::BindingNode>& QuestionNewUserUI::Nodes() {
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Question1", "Content/Panel/Bg/Choose/Question1", {"Go", "Trans", "QuestionView"}},
        {"Question2", "Content/Panel/Bg/Choose/Question2", {"Go", "Trans", "QuestionView"}},
        {"Question3", "Content/Panel/Bg/Choose/Question3", {"Go", "Trans", "QuestionView"}},
        {"QuestionBtn", "Content/Panel/Bg/QuestionBtn", {"Go", "Trans", "Btn"}},
        {"BtnText", "Content/Panel/Bg/QuestionBtn/Btn/BtnText", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

void QuestionNewUserUI::Create() {
    BaseUI::Create();
    // If Child returns null the block is skipped, and the three references keep the values they
    // had.
    if (Engine::GameObject* n = Child("Content/Panel/Bg/Choose/Question1")) {
        Question1Go = n;
        // The cast gives null when the object's transform is not a RectTransform.
        Question1Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        // Holds the same object as Question1Go.
        Question1QuestionView = n;
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bg/Choose/Question2")) {
        Question2Go = n;
        Question2Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Question2QuestionView = n;
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bg/Choose/Question3")) {
        Question3Go = n;
        Question3Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Question3QuestionView = n;
    }
    Bind("Content/Panel/Bg/QuestionBtn", QuestionBtnGo, QuestionBtnTrans, QuestionBtnBtn);
    // The caption sits under an inner Btn object, not directly under QuestionBtn.
    Bind("Content/Panel/Bg/QuestionBtn/Btn/BtnText", BtnTextGo, BtnTextTrans, BtnTextText);
}

// Of the fifteen members only seven appear: the five Go references and the three QuestionView
// references are objects, not components.
std::vector<QuestionNewUserUI::Field> QuestionNewUserUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"Question1Trans", Question1Trans.Get()});
    fields.push_back({"Question2Trans", Question2Trans.Get()});
    fields.push_back({"Question3Trans", Question3Trans.Get()});
    fields.push_back({"QuestionBtnTrans", QuestionBtnTrans.Get()});
    fields.push_back({"QuestionBtnBtn", QuestionBtnBtn.Get()});
    fields.push_back({"BtnTextTrans", BtnTextTrans.Get()});
    fields.push_back({"BtnTextText", BtnTextText.Get()});
    return fields;
}

// Registers the QuestionView members too, although Fields omits them.
void QuestionNewUserUI::Describe(Engine::FieldBinder<QuestionNewUserUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("Question1Go", &QuestionNewUserUI::Question1Go)
        .Field("Question1Trans", &QuestionNewUserUI::Question1Trans)
        .Field("Question1QuestionView", &QuestionNewUserUI::Question1QuestionView)
        .Field("Question2Go", &QuestionNewUserUI::Question2Go)
        .Field("Question2Trans", &QuestionNewUserUI::Question2Trans)
        .Field("Question2QuestionView", &QuestionNewUserUI::Question2QuestionView)
        .Field("Question3Go", &QuestionNewUserUI::Question3Go)
        .Field("Question3Trans", &QuestionNewUserUI::Question3Trans)
        .Field("Question3QuestionView", &QuestionNewUserUI::Question3QuestionView)
        .Field("QuestionBtnGo", &QuestionNewUserUI::QuestionBtnGo)
        .Field("QuestionBtnTrans", &QuestionNewUserUI::QuestionBtnTrans)
        .Field("QuestionBtnBtn", &QuestionNewUserUI::QuestionBtnBtn)
        .Field("BtnTextGo", &QuestionNewUserUI::BtnTextGo)
        .Field("BtnTextTrans", &QuestionNewUserUI::BtnTextTrans)
        .Field("BtnTextText", &QuestionNewUserUI::BtnTextText);
}

}  // namespace UI
