/*
 * Connects the references of QuestionReturnUI to a question text, six toggles with their labels,
 * and a submit button with its caption. Create fills the references by child path, and Nodes gives
 * the same fifteen paths as data in the same order. Fields reports the component pointers of one
 * instance, while Describe registers the members with a binder and needs no instance. The four
 * lists are written out separately, so a seventh toggle would have to be added to each of them.
 */
#include "screens/bindings/QuestionReturnUI.h"

namespace UI {

// Gives the name, path and reference suffixes of each node. The entry Toggle1 with the suffix
// Toggle stands for the member Toggle1Toggle, and Label1 with the suffix Text stands for
// Label1Text.
const std::vector<UI::Core::BindingNode>& QuestionReturnUI::Nodes() {
    // A function-local static is set up on the first call only, so later calls return the same
    // table at no further cost, and the reference may be kept.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Question1", "Content/Panel/Bg/Choose/Question1", {"Go", "Trans", "Text"}},
        {"Toggle", "Content/Panel/Bg/Choose/Content1/Q1/Toggle", {"Go", "Trans", "Toggle"}},
        {"Label", "Content/Panel/Bg/Choose/Content1/Q1/Toggle/Label", {"Go", "Trans", "Text"}},
        {"Toggle1", "Content/Panel/Bg/Choose/Content1/Q1/Toggle1", {"Go", "Trans", "Toggle"}},
        {"Label1", "Content/Panel/Bg/Choose/Content1/Q1/Toggle1/Label1", {"Go", "Trans", "Text"}},
        {"Toggle2", "Content/Panel/Bg/Choose/Content1/Q1/Toggle2", {"Go", "Trans", "Toggle"}},
        {"Label2", "Content/Panel/Bg/Choose/Content1/Q1/Toggle2/Label2", {"Go", "Trans", "Text"}},
        {"Toggle3", "Content/Panel/Bg/Choose/Content1/Q1/Toggle3", {"Go", "Trans", "Toggle"}},
        {"Label3", "Content/Panel/Bg/Choose/Content1/Q1/Toggle3/Label3", {"Go", "Trans", "Text"}},
        {"Toggle4", "Content/Panel/Bg/Choose/Content1/Q1/Toggle4", {"Go", "Trans", "Toggle"}},
        {"Label4", "Content/Panel/Bg/Choose/Content1/Q1/Toggle4/Label4", {"Go", "Trans", "Text"}},
        {"Toggle5", "Content/Panel/Bg/Choose/Content1/Q1/Toggle5", {"Go", "Trans", "Toggle"}},
        {"Label5", "Content/Panel/Bg/Choose/Content1/Q1/Toggle5/Label5", {"Go", "Trans", "Text"}},
        {"SubmitBtn", "Content/Panel/Bg/SubmitBtn", {"Go", "Trans", "Btn"}},
        {"SubmitText", "Content/Panel/Bg/SubmitBtn/Btn/SubmitText", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

// Each call names the path first and then the object, rect transform and component references of
// that node. The paths must stay equal to those in Nodes, because nothing in the code compares the
// two.
void QuestionReturnUI::Create() {
    // Calls the base version by its qualified name; without the qualifier the virtual call would
    // come back to this method.
    BaseUI::Create();
    // Question1 is the text node itself and sits beside Content1, not above the toggles.
    Bind("Content/Panel/Bg/Choose/Question1", Question1Go, Question1Trans, Question1Text);
    // The first toggle and its label have no number and the rest run from 1 to 5, so Toggle5 is
    // the sixth choice. Code that maps a choice to an index must treat the unnumbered one as 0.
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle", ToggleGo, ToggleTrans, ToggleToggle);
    // Each label is a child of its own toggle, and both carry the same number: Label3 is found
    // under Toggle3. A path that mixes the numbers would name a different child and leave the
    // label out of step with its toggle.
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle/Label", LabelGo, LabelTrans, LabelText);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle1", Toggle1Go, Toggle1Trans, Toggle1Toggle);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle1/Label1", Label1Go, Label1Trans, Label1Text);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle2", Toggle2Go, Toggle2Trans, Toggle2Toggle);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle2/Label2", Label2Go, Label2Trans, Label2Text);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle3", Toggle3Go, Toggle3Trans, Toggle3Toggle);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle3/Label3", Label3Go, Label3Trans, Label3Text);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle4", Toggle4Go, Toggle4Trans, Toggle4Toggle);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle4/Label4", Label4Go, Label4Trans, Label4Text);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle5", Toggle5Go, Toggle5Trans, Toggle5Toggle);
    Bind("Content/Panel/Bg/Choose/Content1/Q1/Toggle5/Label5", Label5Go, Label5Trans, Label5Text);
    Bind("Content/Panel/Bg/SubmitBtn", SubmitBtnGo, SubmitBtnTrans, SubmitBtnBtn);
    // The caption lies one level deeper than the button, under an inner Btn object that has no
    // references here.
    Bind("Content/Panel/Bg/SubmitBtn/Btn/SubmitText", SubmitTextGo, SubmitTextTrans, SubmitTextText);
}

// Produces two entries for each of the fifteen nodes, the rect transform and the component, so 30
// of the 45 members appear after those of BaseUI. The Go references are left out. The result is a
// separate list for each call, holding the pointers as they are at that moment.
std::vector<QuestionReturnUI::Field> QuestionReturnUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"Question1Trans", Question1Trans.Get()});
    fields.push_back({"Question1Text", Question1Text.Get()});
    // Toggles and labels alternate, so each toggle's two entries are followed directly by the two
    // of its label.
    fields.push_back({"ToggleTrans", ToggleTrans.Get()});
    fields.push_back({"ToggleToggle", ToggleToggle.Get()});
    fields.push_back({"LabelTrans", LabelTrans.Get()});
    fields.push_back({"LabelText", LabelText.Get()});
    fields.push_back({"Toggle1Trans", Toggle1Trans.Get()});
    fields.push_back({"Toggle1Toggle", Toggle1Toggle.Get()});
    fields.push_back({"Label1Trans", Label1Trans.Get()});
    fields.push_back({"Label1Text", Label1Text.Get()});
    fields.push_back({"Toggle2Trans", Toggle2Trans.Get()});
    fields.push_back({"Toggle2Toggle", Toggle2Toggle.Get()});
    fields.push_back({"Label2Trans", Label2Trans.Get()});
    fields.push_back({"Label2Text", Label2Text.Get()});
    fields.push_back({"Toggle3Trans", Toggle3Trans.Get()});
    fields.push_back({"Toggle3Toggle", Toggle3Toggle.Get()});
    fields.push_back({"Label3Trans", Label3Trans.Get()});
    fields.push_back({"Label3Text", Label3Text.Get()});
    fields.push_back({"Toggle4Trans", Toggle4Trans.Get()});
    fields.push_back({"Toggle4Toggle", Toggle4Toggle.Get()});
    fields.push_back({"Label4Trans", Label4Trans.Get()});
    fields.push_back({"Label4Text", Label4Text.Get()});
    fields.push_back({"Toggle5Trans", Toggle5Trans.Get()});
    fields.push_back({"Toggle5Toggle", Toggle5Toggle.Get()});
    fields.push_back({"Label5Trans", Label5Trans.Get()});
    fields.push_back({"Label5Text", Label5Text.Get()});
    fields.push_back({"SubmitBtnTrans", SubmitBtnTrans.Get()});
    fields.push_back({"SubmitBtnBtn", SubmitBtnBtn.Get()});
    fields.push_back({"SubmitTextTrans", SubmitTextTrans.Get()});
    fields.push_back({"SubmitTextText", SubmitTextText.Get()});
    return fields;
}

// Covers all 45 members, including the Go references that Fields omits. Each string repeats the
// name of the member beside it; with so many names that differ only in a digit, a copied line
// whose string or pointer was not changed would still compile.
void QuestionReturnUI::Describe(Engine::FieldBinder<QuestionReturnUI>& b) {
    // Brings in the members of BaseUI first, so they need not be repeated in this chain.
    b.Inherit<UI::Core::BaseUI>()
        .Field("Question1Go", &QuestionReturnUI::Question1Go)
        .Field("Question1Trans", &QuestionReturnUI::Question1Trans)
        .Field("Question1Text", &QuestionReturnUI::Question1Text)
        .Field("ToggleGo", &QuestionReturnUI::ToggleGo)
        .Field("ToggleTrans", &QuestionReturnUI::ToggleTrans)
        .Field("ToggleToggle", &QuestionReturnUI::ToggleToggle)
        .Field("LabelGo", &QuestionReturnUI::LabelGo)
        .Field("LabelTrans", &QuestionReturnUI::LabelTrans)
        .Field("LabelText", &QuestionReturnUI::LabelText)
        .Field("Toggle1Go", &QuestionReturnUI::Toggle1Go)
        .Field("Toggle1Trans", &QuestionReturnUI::Toggle1Trans)
        .Field("Toggle1Toggle", &QuestionReturnUI::Toggle1Toggle)
        .Field("Label1Go", &QuestionReturnUI::Label1Go)
        .Field("Label1Trans", &QuestionReturnUI::Label1Trans)
        .Field("Label1Text", &QuestionReturnUI::Label1Text)
        .Field("Toggle2Go", &QuestionReturnUI::Toggle2Go)
        .Field("Toggle2Trans", &QuestionReturnUI::Toggle2Trans)
        .Field("Toggle2Toggle", &QuestionReturnUI::Toggle2Toggle)
        .Field("Label2Go", &QuestionReturnUI::Label2Go)
        .Field("Label2Trans", &QuestionReturnUI::Label2Trans)
        .Field("Label2Text", &QuestionReturnUI::Label2Text)
        .Field("Toggle3Go", &QuestionReturnUI::Toggle3Go)
        .Field("Toggle3Trans", &QuestionReturnUI::Toggle3Trans)
        .Field("Toggle3Toggle", &QuestionReturnUI::Toggle3Toggle)
        .Field("Label3Go", &QuestionReturnUI::Label3Go)
        .Field("Label3Trans", &QuestionReturnUI::Label3Trans)
        .Field("Label3Text", &QuestionReturnUI::Label3Text)
        .Field("Toggle4Go", &QuestionReturnUI::Toggle4Go)
        .Field("Toggle4Trans", &QuestionReturnUI::Toggle4Trans)
        .Field("Toggle4Toggle", &QuestionReturnUI::Toggle4Toggle)
        .Field("Label4Go", &QuestionReturnUI::Label4Go)
        .Field("Label4Trans", &QuestionReturnUI::Label4Trans)
        .Field("Label4Text", &QuestionReturnUI::Label4Text)
        .Field("Toggle5Go", &QuestionReturnUI::Toggle5Go)
        .Field("Toggle5Trans", &QuestionReturnUI::Toggle5Trans)
        .Field("Toggle5Toggle", &QuestionReturnUI::Toggle5Toggle)
        .Field("Label5Go", &QuestionReturnUI::Label5Go)
        .Field("Label5Trans", &QuestionReturnUI::Label5Trans)
        .Field("Label5Text", &QuestionReturnUI::Label5Text)
        .Field("SubmitBtnGo", &QuestionReturnUI::SubmitBtnGo)
        .Field("SubmitBtnTrans", &QuestionReturnUI::SubmitBtnTrans)
        .Field("SubmitBtnBtn", &QuestionReturnUI::SubmitBtnBtn)
        .Field("SubmitTextGo", &QuestionReturnUI::SubmitTextGo)
        .Field("SubmitTextTrans", &QuestionReturnUI::SubmitTextTrans)
        .Field("SubmitTextText", &QuestionReturnUI::SubmitTextText);
}

}  // namespace UI
