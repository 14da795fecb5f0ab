/*
 * Binds the widgets of a page by child path and makes them available by name. Create fills the
 * references after the base has done its part, Nodes holds the matching paths as static data,
 * Fields takes a snapshot of the components, and Describe registers the members themselves. Paths
 * and names are repeated across these methods, so a change to one widget has to be carried through
 * all of them.
 */
#include "screens/bindings/GuideInfoUI.h"

namespace UI {

// Built once, on first use, and shared by reference afterwards. The seven rows name 22 members:
// the Okay row, for example, stands for OkayGo, OkayTrans, OkayImg and OkayBtn.
const std::vector<UI::Core::BindingNode>& GuideInfoUI::Nodes() {
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"First", "Content/Panel/Title/First", {"Go", "Trans", "Text"}},
        {"SpikeGuide", "Content/Panel/Title/SpikeGuide", {"Go", "Trans", "Img", "Anim"}},
        {"MatchBlocks", "Content/Panel/Title/MatchBlocks", {"Go", "Trans"}},
        {"Second", "Content/Panel/Second", {"Go", "Trans", "Text"}},
        {"Third", "Content/Panel/Third", {"Go", "Trans", "Text"}},
        {"Okay", "Content/Panel/Okay", {"Go", "Trans", "Img", "Btn"}},
        {"OkayText", "Content/Panel/Okay/OkayText", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

void GuideInfoUI::Create() {
    BaseUI::Create();
    // First, SpikeGuide and MatchBlocks sit under Title, which has no reference of its own, while
    // Second and Third hang directly from Panel. Renaming Title would thus break three paths here
    // and the same three in Nodes.
    Bind("Content/Panel/Title/First", FirstGo, FirstTrans, FirstText);
    Bind("Content/Panel/Title/SpikeGuide", SpikeGuideGo, SpikeGuideTrans, SpikeGuideImg, SpikeGuideAnim);
    Bind("Content/Panel/Title/MatchBlocks", MatchBlocksGo, MatchBlocksTrans);
    Bind("Content/Panel/Second", SecondGo, SecondTrans, SecondText);
    Bind("Content/Panel/Third", ThirdGo, ThirdTrans, ThirdText);
    Bind("Content/Panel/Okay", OkayGo, OkayTrans, OkayImg, OkayBtn);
    Bind("Content/Panel/Okay/OkayText", OkayTextGo, OkayTextTrans, OkayTextText);
}

// Lists 15 components after the base entries and skips the seven object references. Unset
// references are not filtered out.
std::vector<GuideInfoUI::Field> GuideInfoUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"FirstTrans", FirstTrans.Get()});
    fields.push_back({"FirstText", FirstText.Get()});
    fields.push_back({"SpikeGuideTrans", SpikeGuideTrans.Get()});
    fields.push_back({"SpikeGuideImg", SpikeGuideImg.Get()});
    fields.push_back({"SpikeGuideAnim", SpikeGuideAnim.Get()});
    fields.push_back({"MatchBlocksTrans", MatchBlocksTrans.Get()});
    fields.push_back({"SecondTrans", SecondTrans.Get()});
    fields.push_back({"SecondText", SecondText.Get()});
    fields.push_back({"ThirdTrans", ThirdTrans.Get()});
    fields.push_back({"ThirdText", ThirdText.Get()});
    fields.push_back({"OkayTrans", OkayTrans.Get()});
    fields.push_back({"OkayImg", OkayImg.Get()});
    fields.push_back({"OkayBtn", OkayBtn.Get()});
    fields.push_back({"OkayTextTrans", OkayTextTrans.Get()});
    fields.push_back({"OkayTextText", OkayTextText.Get()});
    return fields;
}

// Needs no instance, since it passes member pointers. The object references are included here, so
// the binder can set members that Fields does not report.
void GuideInfoUI::Describe(Engine::FieldBinder<GuideInfoUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("FirstGo", &GuideInfoUI::FirstGo)
        .Field("FirstTrans", &GuideInfoUI::FirstTrans)
        .Field("FirstText", &GuideInfoUI::FirstText)
        .Field("SpikeGuideGo", &GuideInfoUI::SpikeGuideGo)
        .Field("SpikeGuideTrans", &GuideInfoUI::SpikeGuideTrans)
        .Field("SpikeGuideImg", &GuideInfoUI::SpikeGuideImg)
        .Field("SpikeGuideAnim", &GuideInfoUI::SpikeGuideAnim)
        .Field("MatchBlocksGo", &GuideInfoUI::MatchBlocksGo)
        .Field("MatchBlocksTrans", &GuideInfoUI::MatchBlocksTrans)
        .Field("SecondGo", &GuideInfoUI::SecondGo)
        .Field("SecondTrans", &GuideInfoUI::SecondTrans)
        .Field("SecondText", &GuideInfoUI::SecondText)
        .Field("ThirdGo", &GuideInfoUI::ThirdGo)
        .Field("ThirdTrans", &GuideInfoUI::ThirdTrans)
        .Field("ThirdText", &GuideInfoUI::ThirdText)
        .Field("OkayGo", &GuideInfoUI::OkayGo)
        .Field("OkayTrans", &GuideInfoUI::OkayTrans)
        .Field("OkayImg", &GuideInfoUI::OkayImg)
        .Field("OkayBtn", &GuideInfoUI::OkayBtn)
        .Field("OkayTextGo", &GuideInfoUI::OkayTextGo)
        .Field("OkayTextTrans", &GuideInfoUI::OkayTextTrans)
        .Field("OkayTextText", &GuideInfoUI::OkayTextText);
}

}  // namespace UI
