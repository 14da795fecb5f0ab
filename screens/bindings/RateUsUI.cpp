/*
 * Connects the rating page's references to its scene nodes: title, description, close button, five
 * stars and a tip. Create walks the fixed paths and stores what it finds, Fields then reports the
 * component pointers, and Describe names every member for the binder. Nodes holds the same paths
 * as data in the order Create uses them. Paths and names are written out separately in each
 * method, so renaming a node or member means changing all the places that mention it.
 */
#include "screens/bindings/RateUsUI.h"

namespace UI {

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid and later calls cost nothing more.
const std::vector<UI::Core::BindingNode>& RateUsUI::Nodes() {
    // An entry holds a name prefix, a child path and the suffixes of the members filled from that
    // node. Prefix and suffix join into the member name: CloseBtn with Go, Trans, Img and Btn
    // stands for CloseBtnGo, CloseBtnTrans, CloseBtnImg and CloseBtnBtn. A suffix added here does
    // not bind anything by itself; Create needs the matching reference too.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Title", "Content/Panel/Title", {"Go", "Trans", "Text"}},
        {"Desc", "Content/Panel/Desc", {"Go", "Trans", "Text"}},
        {"CloseBtn", "Content/Panel/Desc/CloseBtn", {"Go", "Trans", "Img", "Btn"}},
        {"RateStar", "Content/Panel/StarPanel/RateStar", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"RateStar1", "Content/Panel/StarPanel/RateStar1", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"RateStar2", "Content/Panel/StarPanel/RateStar2", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"RateStar3", "Content/Panel/StarPanel/RateStar3", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"RateStar4", "Content/Panel/StarPanel/RateStar4", {"Go", "Trans", "Img", "Btn", "RateStar"}},
        {"Tip", "Content/Panel/Platform/Tip", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

// Runs the base Create before looking up its own nodes. Every path is written in full from
// Content, so a lookup does not depend on the one before it.
void RateUsUI::Create() {
    BaseUI::Create();
    Bind("Content/Panel/Title", TitleGo, TitleTrans, TitleText);
    Bind("Content/Panel/Desc", DescGo, DescTrans, DescText);
    // The close button sits under Desc in the tree, not directly under Panel, so moving or
    // renaming Desc changes this path as well.
    Bind("Content/Panel/Desc/CloseBtn", CloseBtnGo, CloseBtnTrans, CloseBtnImg, CloseBtnBtn);
    // The stars are resolved by hand instead of through Bind because their last reference takes
    // the object itself, not a component. If Child finds no node, the block is skipped and all
    // five references of this star keep their earlier values; the other stars are still tried.
    if (Engine::GameObject* n = Child("Content/Panel/StarPanel/RateStar")) {
        RateStarGo = n;
        // The cast gives null when the node's transform is not a RectTransform, so this reference
        // can be empty although RateStarGo is set.
        RateStarTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStarImg = n->GetComponent<Engine::Image>();
        RateStarBtn = n->GetComponent<Engine::Button>();
        // Holds the same object as RateStarGo. Code that uses it gets a GameObject and has to look
        // up any component on it.
        RateStarRateStar = n;
    }
    // Same steps for the second star. The first has no number, so RateStar1 is star two and
    // RateStar4 is star five.
    if (Engine::GameObject* n = Child("Content/Panel/StarPanel/RateStar1")) {
        RateStar1Go = n;
        RateStar1Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStar1Img = n->GetComponent<Engine::Image>();
        RateStar1Btn = n->GetComponent<Engine::Button>();
        RateStar1RateStar = n;
    }
    if (Engine::GameObject* n = Child("Content/Panel/StarPanel/RateStar2")) {
        RateStar2Go = n;
        RateStar2Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStar2Img = n->GetComponent<Engine::Image>();
        RateStar2Btn = n->GetComponent<Engine::Button>();
        RateStar2RateStar = n;
    }
    if (Engine::GameObject* n = Child("Content/Panel/StarPanel/RateStar3")) {
        RateStar3Go = n;
        RateStar3Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStar3Img = n->GetComponent<Engine::Image>();
        RateStar3Btn = n->GetComponent<Engine::Button>();
        RateStar3RateStar = n;
    }
    if (Engine::GameObject* n = Child("Content/Panel/StarPanel/RateStar4")) {
        RateStar4Go = n;
        RateStar4Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RateStar4Img = n->GetComponent<Engine::Image>();
        RateStar4Btn = n->GetComponent<Engine::Button>();
        RateStar4RateStar = n;
    }
    Bind("Content/Panel/Platform/Tip", TipGo, TipTrans, TipText);
}

// Adds 24 entries after those of the base, in the order of the nodes. Only components are
// reported: the Go references are left out, and so are the five RateStar object references, which
// also hold a GameObject. Unset references are still listed, so the number of entries does not
// depend on what Create found.
std::vector<RateUsUI::Field> RateUsUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"TitleTrans", TitleTrans.Get()});
    fields.push_back({"TitleText", TitleText.Get()});
    fields.push_back({"DescTrans", DescTrans.Get()});
    fields.push_back({"DescText", DescText.Get()});
    fields.push_back({"CloseBtnTrans", CloseBtnTrans.Get()});
    fields.push_back({"CloseBtnImg", CloseBtnImg.Get()});
    fields.push_back({"CloseBtnBtn", CloseBtnBtn.Get()});
    // The keys repeat the member names exactly, and the compiler does not check these strings
    // against the members, so a rename must change both.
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
    fields.push_back({"TipTrans", TipTrans.Get()});
    fields.push_back({"TipText", TipText.Get()});
    return fields;
}

// Binds all 38 members, including the object references that Fields leaves out: 24 components,
// nine Go references and five RateStar objects. It works on member pointers, so it needs no page
// and reads no current value.
void RateUsUI::Describe(Engine::FieldBinder<RateUsUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("TitleGo", &RateUsUI::TitleGo)
        .Field("TitleTrans", &RateUsUI::TitleTrans)
        .Field("TitleText", &RateUsUI::TitleText)
        .Field("DescGo", &RateUsUI::DescGo)
        .Field("DescTrans", &RateUsUI::DescTrans)
        .Field("DescText", &RateUsUI::DescText)
        .Field("CloseBtnGo", &RateUsUI::CloseBtnGo)
        .Field("CloseBtnTrans", &RateUsUI::CloseBtnTrans)
        .Field("CloseBtnImg", &RateUsUI::CloseBtnImg)
        .Field("CloseBtnBtn", &RateUsUI::CloseBtnBtn)
        .Field("RateStarGo", &RateUsUI::RateStarGo)
        .Field("RateStarTrans", &RateUsUI::RateStarTrans)
        .Field("RateStarImg", &RateUsUI::RateStarImg)
        .Field("RateStarBtn", &RateUsUI::RateStarBtn)
        .Field("RateStarRateStar", &RateUsUI::RateStarRateStar)
        .Field("RateStar1Go", &RateUsUI::RateStar1Go)
        .Field("RateStar1Trans", &RateUsUI::RateStar1Trans)
        .Field("RateStar1Img", &RateUsUI::RateStar1Img)
        .Field("RateStar1Btn", &RateUsUI::RateStar1Btn)
        .Field("RateStar1RateStar", &RateUsUI::RateStar1RateStar)
        .Field("RateStar2Go", &RateUsUI::RateStar2Go)
        .Field("RateStar2Trans", &RateUsUI::RateStar2Trans)
        .Field("RateStar2Img", &RateUsUI::RateStar2Img)
        .Field("RateStar2Btn", &RateUsUI::RateStar2Btn)
        .Field("RateStar2RateStar", &RateUsUI::RateStar2RateStar)
        .Field("RateStar3Go", &RateUsUI::RateStar3Go)
        .Field("RateStar3Trans", &RateUsUI::RateStar3Trans)
        .Field("RateStar3Img", &RateUsUI::RateStar3Img)
        .Field("RateStar3Btn", &RateUsUI::RateStar3Btn)
        .Field("RateStar3RateStar", &RateUsUI::RateStar3RateStar)
        .Field("RateStar4Go", &RateUsUI::RateStar4Go)
        .Field("RateStar4Trans", &RateUsUI::RateStar4Trans)
        .Field("RateStar4Img", &RateUsUI::RateStar4Img)
        .Field("RateStar4Btn", &RateUsUI::RateStar4Btn)
        .Field("RateStar4RateStar", &RateUsUI::RateStar4RateStar)
        .Field("TipGo", &RateUsUI::TipGo)
        .Field("TipTrans", &RateUsUI::TipTrans)
        .Field("TipText", &RateUsUI::TipText);
}

}  // namespace UI
