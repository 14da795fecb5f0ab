/*
 * Ties the widget references of a panel to nodes in its child tree and lists them by name. Nodes
 * holds the table of names, paths and component suffixes, Create resolves the same paths into the
 * members, and Fields and Describe list those members. The table does not drive Create: the paths
 * are written out in both, so a moved or renamed node has to be changed in both places. A new
 * reference also needs its entry in Fields and Describe.
 */
#include "screens/bindings/PlayRecordUI.h"

namespace UI {

const std::vector<UI::Core::BindingNode>& PlayRecordUI::Nodes() {
    // A function-local static is built on the first call and kept until the program ends, so the
    // returned reference stays valid and later calls reuse the same table. Each row joins its name
    // and suffixes into member names: "Next" with "Go", "Trans", "Img" and "Btn" stands for
    // NextGo, NextTrans, NextImg and NextBtn.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Next", "Content/Notch/Bg/Next", {"Go", "Trans", "Img", "Btn"}},
        {"NextText", "Content/Notch/Bg/Next/NextText", {"Go", "Trans", "Text"}},
        {"Play", "Content/Notch/Bg/Play", {"Go", "Trans", "Img", "Btn"}},
        {"PlayText", "Content/Notch/Bg/Play/PlayText", {"Go", "Trans", "Text"}},
        {"Round", "Content/Notch/Bg/Round", {"Go", "Trans", "Text"}},
        {"Timer", "Content/Notch/Bg/Timer", {"Go", "Trans", "Text"}},
        {"DragTime", "Content/Notch/Bg/DragTime", {"Go", "Trans", "Text"}},
        {"Panel", "Content/Notch/Panel", {"Go", "Trans", "Img"}},
        {"Dropdown", "Content/Notch/Panel/Dropdown", {"Go", "Trans", "Img", "Dropdown"}},
        {"GoodJob", "Content/Notch/GoodJob", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

void PlayRecordUI::Create() {
    // The base class does its own Create before the paths of this panel are bound.
    BaseUI::Create();
    // The references after the path follow the suffix order of the matching row in Nodes. Bind
    // accepts differing numbers and types of them: four for this button, three for the text below
    // it.
    Bind("Content/Notch/Bg/Next", NextGo, NextTrans, NextImg, NextBtn);
    Bind("Content/Notch/Bg/Next/NextText", NextTextGo, NextTextTrans, NextTextText);
    Bind("Content/Notch/Bg/Play", PlayGo, PlayTrans, PlayImg, PlayBtn);
    Bind("Content/Notch/Bg/Play/PlayText", PlayTextGo, PlayTextTrans, PlayTextText);
    Bind("Content/Notch/Bg/Round", RoundGo, RoundTrans, RoundText);
    Bind("Content/Notch/Bg/Timer", TimerGo, TimerTrans, TimerText);
    Bind("Content/Notch/Bg/DragTime", DragTimeGo, DragTimeTrans, DragTimeText);
    // Panel and GoodJob sit directly under Content/Notch, while the seven nodes before them sit
    // below Content/Notch/Bg.
    Bind("Content/Notch/Panel", PanelGo, PanelTrans, PanelImg);
    // The last name is the node Dropdown plus the component suffix Dropdown.
    Bind("Content/Notch/Panel/Dropdown", DropdownGo, DropdownTrans, DropdownImg, DropdownDropdown);
    Bind("Content/Notch/GoodJob", GoodJobGo, GoodJobTrans, GoodJobText);
}

std::vector<PlayRecordUI::Field> PlayRecordUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    // The Go references are left out of this list, though Create binds them and Describe names
    // them. Ten nodes carry 33 references in all, so 33 - 10 = 23 entries are added here.
    fields.push_back({"NextTrans", NextTrans.Get()});
    fields.push_back({"NextImg", NextImg.Get()});
    fields.push_back({"NextBtn", NextBtn.Get()});
    fields.push_back({"NextTextTrans", NextTextTrans.Get()});
    fields.push_back({"NextTextText", NextTextText.Get()});
    fields.push_back({"PlayTrans", PlayTrans.Get()});
    fields.push_back({"PlayImg", PlayImg.Get()});
    fields.push_back({"PlayBtn", PlayBtn.Get()});
    fields.push_back({"PlayTextTrans", PlayTextTrans.Get()});
    fields.push_back({"PlayTextText", PlayTextText.Get()});
    fields.push_back({"RoundTrans", RoundTrans.Get()});
    fields.push_back({"RoundText", RoundText.Get()});
    fields.push_back({"TimerTrans", TimerTrans.Get()});
    fields.push_back({"TimerText", TimerText.Get()});
    fields.push_back({"DragTimeTrans", DragTimeTrans.Get()});
    fields.push_back({"DragTimeText", DragTimeText.Get()});
    fields.push_back({"PanelTrans", PanelTrans.Get()});
    fields.push_back({"PanelImg", PanelImg.Get()});
    fields.push_back({"DropdownTrans", DropdownTrans.Get()});
    fields.push_back({"DropdownImg", DropdownImg.Get()});
    fields.push_back({"DropdownDropdown", DropdownDropdown.Get()});
    fields.push_back({"GoodJobTrans", GoodJobTrans.Get()});
    fields.push_back({"GoodJobText", GoodJobText.Get()});
    return fields;
}

void PlayRecordUI::Describe(Engine::FieldBinder<PlayRecordUI>& b) {
    // All 33 references appear here, the ten Go members included, so this list and the one in
    // Fields differ in length by design of the entries: NextGo opens this one and NextTrans the
    // other.
    b.Inherit<UI::Core::BaseUI>()
        .Field("NextGo", &PlayRecordUI::NextGo)
        .Field("NextTrans", &PlayRecordUI::NextTrans)
        .Field("NextImg", &PlayRecordUI::NextImg)
        .Field("NextBtn", &PlayRecordUI::NextBtn)
        .Field("NextTextGo", &PlayRecordUI::NextTextGo)
        .Field("NextTextTrans", &PlayRecordUI::NextTextTrans)
        .Field("NextTextText", &PlayRecordUI::NextTextText)
        .Field("PlayGo", &PlayRecordUI::PlayGo)
        .Field("PlayTrans", &PlayRecordUI::PlayTrans)
        .Field("PlayImg", &PlayRecordUI::PlayImg)
        .Field("PlayBtn", &PlayRecordUI::PlayBtn)
        .Field("PlayTextGo", &PlayRecordUI::PlayTextGo)
        .Field("PlayTextTrans", &PlayRecordUI::PlayTextTrans)
        .Field("PlayTextText", &PlayRecordUI::PlayTextText)
        .Field("RoundGo", &PlayRecordUI::RoundGo)
        .Field("RoundTrans", &PlayRecordUI::RoundTrans)
        .Field("RoundText", &PlayRecordUI::RoundText)
        .Field("TimerGo", &PlayRecordUI::TimerGo)
        .Field("TimerTrans", &PlayRecordUI::TimerTrans)
        .Field("TimerText", &PlayRecordUI::TimerText)
        .Field("DragTimeGo", &PlayRecordUI::DragTimeGo)
        .Field("DragTimeTrans", &PlayRecordUI::DragTimeTrans)
        .Field("DragTimeText", &PlayRecordUI::DragTimeText)
        .Field("PanelGo", &PlayRecordUI::PanelGo)
        .Field("PanelTrans", &PlayRecordUI::PanelTrans)
        .Field("PanelImg", &PlayRecordUI::PanelImg)
        .Field("DropdownGo", &PlayRecordUI::DropdownGo)
        .Field("DropdownTrans", &PlayRecordUI::DropdownTrans)
        .Field("DropdownImg", &PlayRecordUI::DropdownImg)
        .Field("DropdownDropdown", &PlayRecordUI::DropdownDropdown)
        .Field("GoodJobGo", &PlayRecordUI::GoodJobGo)
        .Field("GoodJobTrans", &PlayRecordUI::GoodJobTrans)
        .Field("GoodJobText", &PlayRecordUI::GoodJobText);
}

}  // namespace UI
