/*
 * Connects the references of PropsPreviewUI to thirteen nodes below Content and makes them
 * available by name. Create fills the references by child path, and Nodes holds the same paths as
 * data, so the two must be changed together. Fields then reports the component pointers an
 * instance holds, and Describe registers all members with a binder by name. A new widget therefore
 * touches four places here besides its declaration in the class.
 */
#include "screens/bindings/PropsPreviewUI.h"

namespace UI {

// Each entry holds a node name, its path and the suffixes of its references. Name plus suffix
// gives the member: ApplyBtn with Go, Trans, Img and Btn stands for ApplyBtnGo, ApplyBtnTrans,
// ApplyBtnImg and ApplyBtnBtn.
const std::vector<UI::Core::BindingNode>& PropsPreviewUI::Nodes() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid and callers share one table.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Content", "Content", {"Go", "Trans"}},
        {"Mask", "Content/Mask", {"Go", "Trans", "Img"}},
        {"Effect", "Content/Effect", {"Go", "Trans"}},
        {"OutlineItem", "Content/Effect/OutlineItem", {"Go", "Trans", "Img"}},
        {"ItemTips", "Content/Effect/OutlineItem/ItemTips", {"Go", "Trans", "Anim"}},
        {"Tips", "Content/Effect/OutlineItem/ItemTips/TipsBg/Tips", {"Go", "Trans", "Text"}},
        {"ItemIcon", "Content/Effect/OutlineItem/ItemTips/TipsBg/ItemIcon", {"Go", "Trans", "Img"}},
        {"Buttons", "Content/Effect/OutlineItem/Buttons", {"Go", "Trans", "Anim"}},
        {"ApplyBtn", "Content/Effect/OutlineItem/Buttons/ApplyBtn", {"Go", "Trans", "Img", "Btn"}},
        {"CloseBtn", "Content/Effect/OutlineItem/Buttons/CloseBtn", {"Go", "Trans", "Img", "Btn"}},
        {"Select", "Content/Effect/Select", {"Go", "Trans", "Img"}},
        {"SelectFail", "Content/Effect/SelectFail", {"Go", "Trans"}},
        {"Error", "Content/Effect/SelectFail/Error", {"Go", "Trans", "Img", "Anim"}},
    };
    return nodes;
}

// Passes each path with the references for that node, in the order of the suffixes in Nodes. The
// paths are literals, so renaming or moving an object in the hierarchy breaks the match here and
// in Nodes without a compile error.
void PropsPreviewUI::Create() {
    // The qualified name matters: a plain Create() would call this override again without end.
    BaseUI::Create();
    Bind("Content", ContentGo, ContentTrans);
    Bind("Content/Mask", MaskGo, MaskTrans, MaskImg);
    Bind("Content/Effect", EffectGo, EffectTrans);
    Bind("Content/Effect/OutlineItem", OutlineItemGo, OutlineItemTrans, OutlineItemImg);
    Bind("Content/Effect/OutlineItem/ItemTips", ItemTipsGo, ItemTipsTrans, ItemTipsAnim);
    // TipsBg is only a step in this path and the next one; it has no references of its own.
    Bind("Content/Effect/OutlineItem/ItemTips/TipsBg/Tips", TipsGo, TipsTrans, TipsText);
    Bind("Content/Effect/OutlineItem/ItemTips/TipsBg/ItemIcon", ItemIconGo, ItemIconTrans, ItemIconImg);
    Bind("Content/Effect/OutlineItem/Buttons", ButtonsGo, ButtonsTrans, ButtonsAnim);
    // The type of each reference tells which component is meant, so the Image and the Button of
    // one object are bound in a single call.
    Bind("Content/Effect/OutlineItem/Buttons/ApplyBtn", ApplyBtnGo, ApplyBtnTrans, ApplyBtnImg, ApplyBtnBtn);
    Bind("Content/Effect/OutlineItem/Buttons/CloseBtn", CloseBtnGo, CloseBtnTrans, CloseBtnImg, CloseBtnBtn);
    Bind("Content/Effect/Select", SelectGo, SelectTrans, SelectImg);
    Bind("Content/Effect/SelectFail", SelectFailGo, SelectFailTrans);
    // Error is the one node here with both an Image and an Animation.
    Bind("Content/Effect/SelectFail/Error", ErrorGo, ErrorTrans, ErrorImg, ErrorAnim);
}

// Lists components only: of the 39 members the thirteen Go references are missing, which leaves 26
// entries. The pointers are those held at the time of the call, so a list taken before Create does
// not show what Create binds later.
std::vector<PropsPreviewUI::Field> PropsPreviewUI::Fields() const {
    // The base entries come first, and the ones of this class follow in node order.
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"ContentTrans", ContentTrans.Get()});
    fields.push_back({"MaskTrans", MaskTrans.Get()});
    fields.push_back({"MaskImg", MaskImg.Get()});
    fields.push_back({"EffectTrans", EffectTrans.Get()});
    fields.push_back({"OutlineItemTrans", OutlineItemTrans.Get()});
    fields.push_back({"OutlineItemImg", OutlineItemImg.Get()});
    fields.push_back({"ItemTipsTrans", ItemTipsTrans.Get()});
    fields.push_back({"ItemTipsAnim", ItemTipsAnim.Get()});
    fields.push_back({"TipsTrans", TipsTrans.Get()});
    fields.push_back({"TipsText", TipsText.Get()});
    fields.push_back({"ItemIconTrans", ItemIconTrans.Get()});
    fields.push_back({"ItemIconImg", ItemIconImg.Get()});
    fields.push_back({"ButtonsTrans", ButtonsTrans.Get()});
    fields.push_back({"ButtonsAnim", ButtonsAnim.Get()});
    fields.push_back({"ApplyBtnTrans", ApplyBtnTrans.Get()});
    fields.push_back({"ApplyBtnImg", ApplyBtnImg.Get()});
    fields.push_back({"ApplyBtnBtn", ApplyBtnBtn.Get()});
    fields.push_back({"CloseBtnTrans", CloseBtnTrans.Get()});
    fields.push_back({"CloseBtnImg", CloseBtnImg.Get()});
    fields.push_back({"CloseBtnBtn", CloseBtnBtn.Get()});
    fields.push_back({"SelectTrans", SelectTrans.Get()});
    fields.push_back({"SelectImg", SelectImg.Get()});
    fields.push_back({"SelectFailTrans", SelectFailTrans.Get()});
    fields.push_back({"ErrorTrans", ErrorTrans.Get()});
    fields.push_back({"ErrorImg", ErrorImg.Get()});
    fields.push_back({"ErrorAnim", ErrorAnim.Get()});
    return fields;
}

// Works on pointers to members rather than on an object, which is why it can be static. Unlike
// Fields it includes the Go references. The strings are plain text to the compiler, so a misspelt
// name still builds.
void PropsPreviewUI::Describe(Engine::FieldBinder<PropsPreviewUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("ContentGo", &PropsPreviewUI::ContentGo)
        .Field("ContentTrans", &PropsPreviewUI::ContentTrans)
        .Field("MaskGo", &PropsPreviewUI::MaskGo)
        .Field("MaskTrans", &PropsPreviewUI::MaskTrans)
        .Field("MaskImg", &PropsPreviewUI::MaskImg)
        .Field("EffectGo", &PropsPreviewUI::EffectGo)
        .Field("EffectTrans", &PropsPreviewUI::EffectTrans)
        .Field("OutlineItemGo", &PropsPreviewUI::OutlineItemGo)
        .Field("OutlineItemTrans", &PropsPreviewUI::OutlineItemTrans)
        .Field("OutlineItemImg", &PropsPreviewUI::OutlineItemImg)
        .Field("ItemTipsGo", &PropsPreviewUI::ItemTipsGo)
        .Field("ItemTipsTrans", &PropsPreviewUI::ItemTipsTrans)
        .Field("ItemTipsAnim", &PropsPreviewUI::ItemTipsAnim)
        .Field("TipsGo", &PropsPreviewUI::TipsGo)
        .Field("TipsTrans", &PropsPreviewUI::TipsTrans)
        .Field("TipsText", &PropsPreviewUI::TipsText)
        .Field("ItemIconGo", &PropsPreviewUI::ItemIconGo)
        .Field("ItemIconTrans", &PropsPreviewUI::ItemIconTrans)
        .Field("ItemIconImg", &PropsPreviewUI::ItemIconImg)
        .Field("ButtonsGo", &PropsPreviewUI::ButtonsGo)
        .Field("ButtonsTrans", &PropsPreviewUI::ButtonsTrans)
        .Field("ButtonsAnim", &PropsPreviewUI::ButtonsAnim)
        .Field("ApplyBtnGo", &PropsPreviewUI::ApplyBtnGo)
        .Field("ApplyBtnTrans", &PropsPreviewUI::ApplyBtnTrans)
        .Field("ApplyBtnImg", &PropsPreviewUI::ApplyBtnImg)
        .Field("ApplyBtnBtn", &PropsPreviewUI::ApplyBtnBtn)
        .Field("CloseBtnGo", &PropsPreviewUI::CloseBtnGo)
        .Field("CloseBtnTrans", &PropsPreviewUI::CloseBtnTrans)
        .Field("CloseBtnImg", &PropsPreviewUI::CloseBtnImg)
        .Field("CloseBtnBtn", &PropsPreviewUI::CloseBtnBtn)
        .Field("SelectGo", &PropsPreviewUI::SelectGo)
        .Field("SelectTrans", &PropsPreviewUI::SelectTrans)
        .Field("SelectImg", &PropsPreviewUI::SelectImg)
        .Field("SelectFailGo", &PropsPreviewUI::SelectFailGo)
        .Field("SelectFailTrans", &PropsPreviewUI::SelectFailTrans)
        .Field("ErrorGo", &PropsPreviewUI::ErrorGo)
        .Field("ErrorTrans", &PropsPreviewUI::ErrorTrans)
        .Field("ErrorImg", &PropsPreviewUI::ErrorImg)
        .Field("ErrorAnim", &PropsPreviewUI::ErrorAnim);
}

}  // namespace UI
