/*
 * Connects the feedback screen's members to fourteen scene nodes, and exposes them in three forms.
 * Nodes is a static table of names, paths and member suffixes; Create uses the same paths to fill
 * the references of one instance; Fields and Describe then give those members by name, as current
 * values and as member pointers. The four lists are written out by hand and keep one order, so
 * adding, renaming or moving a widget means changing each of them. Fields should be read after the
 * references are filled, since it reads them at the moment of the call.
 */
#include "screens/bindings/FeedBackUI.h"

namespace UI {

// Needs no instance, so the layout can be examined without creating the screen. The result is a
// reference to one shared table and not a copy.
const std::vector<UI::Core::BindingNode>& FeedBackUI::Nodes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. In each row the first string joined to a suffix gives a member name: "CloseBtn" with
    // "Go", "Trans", "Img" and "Btn" gives CloseBtnGo, CloseBtnTrans, CloseBtnImg and CloseBtnBtn.
    // The star rows have a fifth suffix, "RateStar", which gives names such as RateStar1RateStar.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"CloseBtn", "Content/Panel/CloseBtn", {"Go", "Trans", "Img", "Btn"}},
        {"Title", "Content/Panel/Title", {"Go", "Trans", "Text"}},
        {"StarPanel", "Content/Panel/SceneObject/StarPanel", {"Go", "Trans"}},
        {"RateStar", "Content/Panel/SceneObject/StarPanel/RateStar", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"RateStar1", "Content/Panel/SceneObject/StarPanel/RateStar1", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"RateStar2", "Content/Panel/SceneObject/StarPanel/RateStar2", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"RateStar3", "Content/Panel/SceneObject/StarPanel/RateStar3", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"RateStar4", "Content/Panel/SceneObject/StarPanel/RateStar4", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"TipText", "Content/Panel/SceneObject/TipText", {"Go", "Trans", "Text"}},
        {"InputField", "Content/Panel/SceneObject/InputField", {"Go", "Trans", "Img", "InputField"}},
        {"Placeholder", "Content/Panel/SceneObject/InputField/Placeholder", {"Go", "Trans", "Text"}},
        {"InputText", "Content/Panel/SceneObject/InputField/InputText", {"Go", "Trans", "Text"}},
        {"CommitBtn", "Content/Panel/SceneObject/CommitBtn", {"Go", "Trans", "Img", "Btn"}},
        {"CommitText", "Content/Panel/SceneObject/CommitBtn/CommitText", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

// Works down the table from Nodes, using the path strings again as literals. Nothing links the two
// sets at compile time, so a path changed in one place must be changed in the other.
void FeedBackUI::Create() {
    // The base class does its own creation step before any lookup of this class starts.
    BaseUI::Create();
    // After the path, the references follow the suffix order of the matching row in Nodes: object,
    // transform, then components.
    Bind("Content/Panel/CloseBtn", CloseBtnGo, CloseBtnTrans, CloseBtnImg, CloseBtnBtn);
    Bind("Content/Panel/Title", TitleGo, TitleTrans, TitleText);
    Bind("Content/Panel/SceneObject/StarPanel", StarPanelGo, StarPanelTrans);
    // The five stars are resolved by hand, because each has a fifth member that takes the node
    // itself and not a component of it. When Child returns null the block is skipped, and the five
    // members of that star keep whatever they held before; the other stars are still resolved.
    if (Engine::GameObject* n = Child("Content/Panel/SceneObject/StarPanel/RateStar")) {
        RateStarGo = n;
        // The cast gives null if the node's transform is not a RectTransform, so RateStarTrans can
        // be empty while RateStarGo is set.
        RateStarTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStarImg = n->GetComponent<Engine::Image>();
        RateStarBtn = n->GetComponent<Engine::Button>();
        // Assigned from the same pointer as RateStarGo, so after this block both refer to one
        // node.
        RateStarRateStar = n;
    }
    // The first star has no number in its name, so the suffixes run from 1 to 4 for the second to
    // the fifth star. RateStar1 is therefore the second one.
    if (Engine::GameObject* n = Child("Content/Panel/SceneObject/StarPanel/RateStar1")) {
        RateStar1Go = n;
        RateStar1Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStar1Img = n->GetComponent<Engine::Image>();
        RateStar1Btn = n->GetComponent<Engine::Button>();
        RateStar1RateStar = n;
    }
    if (Engine::GameObject* n = Child("Content/Panel/SceneObject/StarPanel/RateStar2")) {
        RateStar2Go = n;
        RateStar2Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStar2Img = n->GetComponent<Engine::Image>();
        RateStar2Btn = n->GetComponent<Engine::Button>();
        RateStar2RateStar = n;
    }
    if (Engine::GameObject* n = Child("Content/Panel/SceneObject/StarPanel/RateStar3")) {
        RateStar3Go = n;
        RateStar3Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStar3Img = n->GetComponent<Engine::Image>();
        RateStar3Btn = n->GetComponent<Engine::Button>();
        RateStar3RateStar = n;
    }
    // Last of the five star blocks. A further star would need its own block here, a row in Nodes,
    // and entries in Fields and Describe.
    if (Engine::GameObject* n = Child("Content/Panel/SceneObject/StarPanel/RateStar4")) {
        RateStar4Go = n;
        RateStar4Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStar4Img = n->GetComponent<Engine::Image>();
        RateStar4Btn = n->GetComponent<Engine::Button>();
        RateStar4RateStar = n;
    }
    Bind("Content/Panel/SceneObject/TipText", TipTextGo, TipTextTrans, TipTextText);
    // The input box and its two texts are three separate nodes: Placeholder and InputText are
    // children of InputField, and each is found by its own full path.
    Bind("Content/Panel/SceneObject/InputField", InputFieldGo, InputFieldTrans, InputFieldImg, InputFieldInputField);
    Bind("Content/Panel/SceneObject/InputField/Placeholder", PlaceholderGo, PlaceholderTrans, PlaceholderText);
    Bind("Content/Panel/SceneObject/InputField/InputText", InputTextGo, InputTextTrans, InputTextText);
    Bind("Content/Panel/SceneObject/CommitBtn", CommitBtnGo, CommitBtnTrans, CommitBtnImg, CommitBtnBtn);
    Bind("Content/Panel/SceneObject/CommitBtn/CommitText", CommitTextGo, CommitTextTrans, CommitTextText);
}

// Returns a new list by value, so a caller may change it without touching this object. Members
// that hold a GameObject are left out: of the 54 members named in Describe, the 14 Go references
// and the 5 RateStar ones are skipped, which leaves 35 entries.
std::vector<FeedBackUI::Field> FeedBackUI::Fields() const {
    // The base entries come first, and those of this class are added behind them.
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"CloseBtnTrans", CloseBtnTrans.Get()});
    fields.push_back({"CloseBtnImg", CloseBtnImg.Get()});
    fields.push_back({"CloseBtnBtn", CloseBtnBtn.Get()});
    fields.push_back({"TitleTrans", TitleTrans.Get()});
    fields.push_back({"TitleText", TitleText.Get()});
    fields.push_back({"StarPanelTrans", StarPanelTrans.Get()});
    // Three entries for each star, not five: RateStarGo and RateStarRateStar hold the node, not a
    // component.
    fields.push_back({"RateStarTrans", RateStarTrans.Get()});
    fields.push_back({"RateStarImg", RateStarImg.Get()});
    fields.push_back({"RateStarBtn", RateStarBtn.Get()});
    fields.push_back({"RateStar1Trans", RateStar1Trans.Get()});
    fields.push_back({"RateStar1Img", RateStar1Img.Get()});
    fields.push_back({"RateStar1Btn", RateStar1Btn.Get()});
    fields.push_back({"RateStar2Trans", RateStar2Trans.Get()});
    fields.push_back({"RateStar2Img", RateStar2Img.Get()});
    fields.push_back({"RateStar2Btn", RateStar2Btn.Get()});
    fields.push_back({"RateStar3Trans", RateStar3Trans.Get()});
    fields.push_back({"RateStar3Img", RateStar3Img.Get()});
    fields.push_back({"RateStar3Btn", RateStar3Btn.Get()});
    fields.push_back({"RateStar4Trans", RateStar4Trans.Get()});
    fields.push_back({"RateStar4Img", RateStar4Img.Get()});
    fields.push_back({"RateStar4Btn", RateStar4Btn.Get()});
    fields.push_back({"TipTextTrans", TipTextTrans.Get()});
    fields.push_back({"TipTextText", TipTextText.Get()});
    fields.push_back({"InputFieldTrans", InputFieldTrans.Get()});
    fields.push_back({"InputFieldImg", InputFieldImg.Get()});
    fields.push_back({"InputFieldInputField", InputFieldInputField.Get()});
    fields.push_back({"PlaceholderTrans", PlaceholderTrans.Get()});
    fields.push_back({"PlaceholderText", PlaceholderText.Get()});
    fields.push_back({"InputTextTrans", InputTextTrans.Get()});
    fields.push_back({"InputTextText", InputTextText.Get()});
    fields.push_back({"CommitBtnTrans", CommitBtnTrans.Get()});
    fields.push_back({"CommitBtnImg", CommitBtnImg.Get()});
    fields.push_back({"CommitBtnBtn", CommitBtnBtn.Get()});
    fields.push_back({"CommitTextTrans", CommitTextTrans.Get()});
    fields.push_back({"CommitTextText", CommitTextText.Get()});
    return fields;
}

// Pairs each member's name with a pointer to that member, including the object references that
// Fields omits. It is static because a member pointer belongs to the class and not to one
// instance.
void FeedBackUI::Describe(Engine::FieldBinder<FeedBackUI>& b) {
    // Inherit names the base class ahead of this class's own members. The compiler checks that
    // each member pointer exists, but not that the string beside it matches, so a renamed member
    // needs both changed together.
    b.Inherit<UI::Core::BaseUI>()
        .Field("CloseBtnGo", &FeedBackUI::CloseBtnGo)
        .Field("CloseBtnTrans", &FeedBackUI::CloseBtnTrans)
        .Field("CloseBtnImg", &FeedBackUI::CloseBtnImg)
        .Field("CloseBtnBtn", &FeedBackUI::CloseBtnBtn)
        .Field("TitleGo", &FeedBackUI::TitleGo)
        .Field("TitleTrans", &FeedBackUI::TitleTrans)
        .Field("TitleText", &FeedBackUI::TitleText)
        .Field("StarPanelGo", &FeedBackUI::StarPanelGo)
        .Field("StarPanelTrans", &FeedBackUI::StarPanelTrans)
        .Field("RateStarGo", &FeedBackUI::RateStarGo)
        .Field("RateStarTrans", &FeedBackUI::RateStarTrans)
        .Field("RateStarImg", &FeedBackUI::RateStarImg)
        .Field("RateStarBtn", &FeedBackUI::RateStarBtn)
        .Field("RateStarRateStar", &FeedBackUI::RateStarRateStar)
        .Field("RateStar1Go", &FeedBackUI::RateStar1Go)
        .Field("RateStar1Trans", &FeedBackUI::RateStar1Trans)
        .Field("RateStar1Img", &FeedBackUI::RateStar1Img)
        .Field("RateStar1Btn", &FeedBackUI::RateStar1Btn)
        .Field("RateStar1RateStar", &FeedBackUI::RateStar1RateStar)
        .Field("RateStar2Go", &FeedBackUI::RateStar2Go)
        .Field("RateStar2Trans", &FeedBackUI::RateStar2Trans)
        .Field("RateStar2Img", &FeedBackUI::RateStar2Img)
        .Field("RateStar2Btn", &FeedBackUI::RateStar2Btn)
        .Field("RateStar2RateStar", &FeedBackUI::RateStar2RateStar)
        .Field("RateStar3Go", &FeedBackUI::RateStar3Go)
        .Field("RateStar3Trans", &FeedBackUI::RateStar3Trans)
        .Field("RateStar3Img", &FeedBackUI::RateStar3Img)
        .Field("RateStar3Btn", &FeedBackUI::RateStar3Btn)
        .Field("RateStar3RateStar", &FeedBackUI::RateStar3RateStar)
        .Field("RateStar4Go", &FeedBackUI::RateStar4Go)
        .Field("RateStar4Trans", &FeedBackUI::RateStar4Trans)
        .Field("RateStar4Img", &FeedBackUI::RateStar4Img)
        .Field("RateStar4Btn", &FeedBackUI::RateStar4Btn)
        .Field("RateStar4RateStar", &FeedBackUI::RateStar4RateStar)
        .Field("TipTextGo", &FeedBackUI::TipTextGo)
        .Field("TipTextTrans", &FeedBackUI::TipTextTrans)
        .Field("TipTextText", &FeedBackUI::TipTextText)
        .Field("InputFieldGo", &FeedBackUI::InputFieldGo)
        .Field("InputFieldTrans", &FeedBackUI::InputFieldTrans)
        .Field("InputFieldImg", &FeedBackUI::InputFieldImg)
        .Field("InputFieldInputField", &FeedBackUI::InputFieldInputField)
        .Field("PlaceholderGo", &FeedBackUI::PlaceholderGo)
        .Field("PlaceholderTrans", &FeedBackUI::PlaceholderTrans)
        .Field("PlaceholderText", &FeedBackUI::PlaceholderText)
        .Field("InputTextGo", &FeedBackUI::InputTextGo)
        .Field("InputTextTrans", &FeedBackUI::InputTextTrans)
        .Field("InputTextText", &FeedBackUI::InputTextText)
        .Field("CommitBtnGo", &FeedBackUI::CommitBtnGo)
        .Field("CommitBtnTrans", &FeedBackUI::CommitBtnTrans)
        .Field("CommitBtnImg", &FeedBackUI::CommitBtnImg)
        .Field("CommitBtnBtn", &FeedBackUI::CommitBtnBtn)
        .Field("CommitTextGo", &FeedBackUI::CommitTextGo)
        .Field("CommitTextTrans", &FeedBackUI::CommitTextTrans)
        .Field("CommitTextText", &FeedBackUI::CommitTextText);
}

}  // namespace UI
