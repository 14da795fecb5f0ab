/*
 * Connects the help screen's named scene objects to typed references and publishes those
 * references by name. The hierarchy paths appear twice, as data in the static node table and as
 * the lookups made in Create, and both lists run in the same order. Fields then reports what the
 * references hold on one instance, while Describe registers the members themselves and needs no
 * instance. The four lists are kept in step by hand, so a new widget has to be added to each of
 * them as well as to the class. Fields reflects a lookup only if it is called after Create has
 * made it.
 */
#include "screens/bindings/HelperUI.h"

namespace UI {

// The table is a function-local static, so it is built on the first call and the same vector is
// returned by reference on each later call. A caller may keep the reference, but cannot change the
// entries through it.
const std::vector<UI::Core::BindingNode>& HelperUI::Nodes() {
    // Each entry gives a node name, its path and the kinds of reference taken from it. Name plus
    // kind gives the member: "Message" with "Go", "Trans" and "Text" stands for MessageGo,
    // MessageTrans and MessageText. The 15 entries together describe 56 members.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Message", "Content/Panel/Bg/Message", {"Go", "Trans", "Text"}},
        {"pic", "Content/Panel/Bg/Image/pic", {"Go", "Trans", "Img"}},
        {"SpikeGuide", "Content/Panel/Bg/Image/pic/SpikeGuide", {"Go", "Trans", "Img", "Anim"}},
        {"MatchBlocks", "Content/Panel/Bg/Image/pic/MatchBlocks", {"Go", "Trans", "Anim"}},
        {"GuideAniHolder", "Content/Panel/Bg/Image/pic/GuideAniHolder", {"Go", "Trans", "Anim"}},
        {"BombGuide", "Content/Panel/Bg/Image/pic/BombGuide", {"Go", "Trans", "Anim"}},
        {"BestScore", "Content/Panel/Bg/Image/pic/BestScore", {"Go", "Trans"}},
        {"PlayScore", "Content/Panel/Bg/Image/pic/BestScore/PlayScore", {"Go", "Trans", "Text"}},
        {"Title", "Content/Panel/Bg/TitleBg/Title", {"Go", "Trans", "Text"}},
        {"Esc", "Content/Panel/Bg/Esc", {"Go", "Trans", "Img", "Btn"}},
        {"Guide1", "Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide1", {"Go", "Trans", "Img", "HelpBtn", "Btn"}},
        {"Guide2", "Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide2", {"Go", "Trans", "Img", "HelpBtn", "Btn"}},
        {"Guide3", "Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide3", {"Go", "Trans", "Img", "HelpBtn", "Btn"}},
        {"Guide4", "Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide4", {"Go", "Trans", "Img", "HelpBtn", "Btn"}},
        {"Guide5", "Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide5", {"Go", "Trans", "Img", "HelpBtn", "Btn"}},
    };
    // Returning a reference is sound here because the static vector outlives the call.
    return nodes;
}

// Looks up the nodes in table order. The first ten go through Bind, which is handed the path and
// the references to fill; the five guide entries are resolved by hand because each also fills a
// HelpBtn reference. The paths are plain strings, so a misspelt one still compiles and shows up
// only at run time.
void HelperUI::Create() {
    // The base class does its own creation before the lookups below start.
    BaseUI::Create();
    Bind("Content/Panel/Bg/Message", MessageGo, MessageTrans, MessageText);
    Bind("Content/Panel/Bg/Image/pic", picGo, picTrans, picImg);
    // SpikeGuide takes an image as well as an animation, unlike the three animated nodes after it,
    // which take no image.
    Bind("Content/Panel/Bg/Image/pic/SpikeGuide", SpikeGuideGo, SpikeGuideTrans, SpikeGuideImg, SpikeGuideAnim);
    Bind("Content/Panel/Bg/Image/pic/MatchBlocks", MatchBlocksGo, MatchBlocksTrans, MatchBlocksAnim);
    Bind("Content/Panel/Bg/Image/pic/GuideAniHolder", GuideAniHolderGo, GuideAniHolderTrans, GuideAniHolderAnim);
    Bind("Content/Panel/Bg/Image/pic/BombGuide", BombGuideGo, BombGuideTrans, BombGuideAnim);
    // BestScore is taken only as an object and a transform; the text sits on its child PlayScore,
    // which has a longer path and its own Bind call.
    Bind("Content/Panel/Bg/Image/pic/BestScore", BestScoreGo, BestScoreTrans);
    Bind("Content/Panel/Bg/Image/pic/BestScore/PlayScore", PlayScoreGo, PlayScoreTrans, PlayScoreText);
    Bind("Content/Panel/Bg/TitleBg/Title", TitleGo, TitleTrans, TitleText);
    Bind("Content/Panel/Bg/Esc", EscGo, EscTrans, EscImg, EscBtn);
    // If the child is not found the block is skipped, and all five Guide1 references keep what
    // they held before; nothing is cleared. The same holds for the four blocks that follow.
    if (Engine::GameObject* n = Child("Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide1")) {
        Guide1Go = n;
        // transform() is cast down to RectTransform, so an object with another kind of transform
        // leaves a null here while the remaining Guide1 references are still set.
        Guide1Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Guide1Img = n->GetComponent<Engine::Image>();
        // HelpBtn receives the object itself, not a component, so after this block Guide1HelpBtn
        // and Guide1Go refer to the same object.
        Guide1HelpBtn = n;
        Guide1Btn = n->GetComponent<Engine::Button>();
    }
    // This repeats the Guide1 block for the next list entry. The number occurs in the path and in
    // all five member names, and a mismatch between them would still compile, because the members
    // of each guide have the same types.
    if (Engine::GameObject* n = Child("Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide2")) {
        Guide2Go = n;
        Guide2Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Guide2Img = n->GetComponent<Engine::Image>();
        Guide2HelpBtn = n;
        Guide2Btn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide3")) {
        Guide3Go = n;
        Guide3Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Guide3Img = n->GetComponent<Engine::Image>();
        Guide3HelpBtn = n;
        Guide3Btn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide4")) {
        Guide4Go = n;
        Guide4Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Guide4Img = n->GetComponent<Engine::Image>();
        Guide4HelpBtn = n;
        Guide4Btn = n->GetComponent<Engine::Button>();
    }
    // Guide5 is the last entry, and the lookups are independent: a missing earlier guide does not
    // stop this one from being resolved.
    if (Engine::GameObject* n = Child("Content/Panel/Bg/SelBg/Scroll View/Viewport/List/Guide5")) {
        Guide5Go = n;
        Guide5Trans = dynamic_cast<Engine::RectTransform*>(n->transform());
        Guide5Img = n->GetComponent<Engine::Image>();
        Guide5HelpBtn = n;
        Guide5Btn = n->GetComponent<Engine::Button>();
    }
}

// Builds a fresh list on each call: the base class entries first, then 36 name and value pairs in
// node order. The values are read at the time of the call, so a list taken earlier does not follow
// a reference that is set later.
std::vector<HelperUI::Field> HelperUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    // The GameObject references are left out. Message therefore adds two entries, not three, and
    // MessageGo is found only through Describe.
    fields.push_back({"MessageTrans", MessageTrans.Get()});
    fields.push_back({"MessageText", MessageText.Get()});
    fields.push_back({"picTrans", picTrans.Get()});
    fields.push_back({"picImg", picImg.Get()});
    fields.push_back({"SpikeGuideTrans", SpikeGuideTrans.Get()});
    fields.push_back({"SpikeGuideImg", SpikeGuideImg.Get()});
    fields.push_back({"SpikeGuideAnim", SpikeGuideAnim.Get()});
    fields.push_back({"MatchBlocksTrans", MatchBlocksTrans.Get()});
    fields.push_back({"MatchBlocksAnim", MatchBlocksAnim.Get()});
    fields.push_back({"GuideAniHolderTrans", GuideAniHolderTrans.Get()});
    fields.push_back({"GuideAniHolderAnim", GuideAniHolderAnim.Get()});
    fields.push_back({"BombGuideTrans", BombGuideTrans.Get()});
    fields.push_back({"BombGuideAnim", BombGuideAnim.Get()});
    fields.push_back({"BestScoreTrans", BestScoreTrans.Get()});
    fields.push_back({"PlayScoreTrans", PlayScoreTrans.Get()});
    fields.push_back({"PlayScoreText", PlayScoreText.Get()});
    fields.push_back({"TitleTrans", TitleTrans.Get()});
    fields.push_back({"TitleText", TitleText.Get()});
    fields.push_back({"EscTrans", EscTrans.Get()});
    fields.push_back({"EscImg", EscImg.Get()});
    fields.push_back({"EscBtn", EscBtn.Get()});
    // Each guide adds three entries out of its five references, since both Go and HelpBtn hold a
    // GameObject.
    fields.push_back({"Guide1Trans", Guide1Trans.Get()});
    fields.push_back({"Guide1Img", Guide1Img.Get()});
    fields.push_back({"Guide1Btn", Guide1Btn.Get()});
    fields.push_back({"Guide2Trans", Guide2Trans.Get()});
    fields.push_back({"Guide2Img", Guide2Img.Get()});
    fields.push_back({"Guide2Btn", Guide2Btn.Get()});
    fields.push_back({"Guide3Trans", Guide3Trans.Get()});
    fields.push_back({"Guide3Img", Guide3Img.Get()});
    fields.push_back({"Guide3Btn", Guide3Btn.Get()});
    fields.push_back({"Guide4Trans", Guide4Trans.Get()});
    fields.push_back({"Guide4Img", Guide4Img.Get()});
    fields.push_back({"Guide4Btn", Guide4Btn.Get()});
    fields.push_back({"Guide5Trans", Guide5Trans.Get()});
    fields.push_back({"Guide5Img", Guide5Img.Get()});
    fields.push_back({"Guide5Btn", Guide5Btn.Get()});
    return fields;
}

// Registers all 56 members, including the 20 GameObject references that Fields leaves out.
// Pointers to members are used, so no HelperUI object is needed.
void HelperUI::Describe(Engine::FieldBinder<HelperUI>& b) {
    // The base class is registered first, and the rest is one chained expression. Each string
    // repeats the member's name; the compiler checks the member pointer but not the string.
    b.Inherit<UI::Core::BaseUI>()
        .Field("MessageGo", &HelperUI::MessageGo)
        .Field("MessageTrans", &HelperUI::MessageTrans)
        .Field("MessageText", &HelperUI::MessageText)
        .Field("picGo", &HelperUI::picGo)
        .Field("picTrans", &HelperUI::picTrans)
        .Field("picImg", &HelperUI::picImg)
        .Field("SpikeGuideGo", &HelperUI::SpikeGuideGo)
        .Field("SpikeGuideTrans", &HelperUI::SpikeGuideTrans)
        .Field("SpikeGuideImg", &HelperUI::SpikeGuideImg)
        .Field("SpikeGuideAnim", &HelperUI::SpikeGuideAnim)
        .Field("MatchBlocksGo", &HelperUI::MatchBlocksGo)
        .Field("MatchBlocksTrans", &HelperUI::MatchBlocksTrans)
        .Field("MatchBlocksAnim", &HelperUI::MatchBlocksAnim)
        .Field("GuideAniHolderGo", &HelperUI::GuideAniHolderGo)
        .Field("GuideAniHolderTrans", &HelperUI::GuideAniHolderTrans)
        .Field("GuideAniHolderAnim", &HelperUI::GuideAniHolderAnim)
        .Field("BombGuideGo", &HelperUI::BombGuideGo)
        .Field("BombGuideTrans", &HelperUI::BombGuideTrans)
        .Field("BombGuideAnim", &HelperUI::BombGuideAnim)
        .Field("BestScoreGo", &HelperUI::BestScoreGo)
        .Field("BestScoreTrans", &HelperUI::BestScoreTrans)
        .Field("PlayScoreGo", &HelperUI::PlayScoreGo)
        .Field("PlayScoreTrans", &HelperUI::PlayScoreTrans)
        .Field("PlayScoreText", &HelperUI::PlayScoreText)
        .Field("TitleGo", &HelperUI::TitleGo)
        .Field("TitleTrans", &HelperUI::TitleTrans)
        .Field("TitleText", &HelperUI::TitleText)
        .Field("EscGo", &HelperUI::EscGo)
        .Field("EscTrans", &HelperUI::EscTrans)
        .Field("EscImg", &HelperUI::EscImg)
        .Field("EscBtn", &HelperUI::EscBtn)
        .Field("Guide1Go", &HelperUI::Guide1Go)
        .Field("Guide1Trans", &HelperUI::Guide1Trans)
        .Field("Guide1Img", &HelperUI::Guide1Img)
        .Field("Guide1HelpBtn", &HelperUI::Guide1HelpBtn)
        .Field("Guide1Btn", &HelperUI::Guide1Btn)
        .Field("Guide2Go", &HelperUI::Guide2Go)
        .Field("Guide2Trans", &HelperUI::Guide2Trans)
        .Field("Guide2Img", &HelperUI::Guide2Img)
        .Field("Guide2HelpBtn", &HelperUI::Guide2HelpBtn)
        .Field("Guide2Btn", &HelperUI::Guide2Btn)
        .Field("Guide3Go", &HelperUI::Guide3Go)
        .Field("Guide3Trans", &HelperUI::Guide3Trans)
        .Field("Guide3Img", &HelperUI::Guide3Img)
        .Field("Guide3HelpBtn", &HelperUI::Guide3HelpBtn)
        .Field("Guide3Btn", &HelperUI::Guide3Btn)
        .Field("Guide4Go", &HelperUI::Guide4Go)
        .Field("Guide4Trans", &HelperUI::Guide4Trans)
        .Field("Guide4Img", &HelperUI::Guide4Img)
        .Field("Guide4HelpBtn", &HelperUI::Guide4HelpBtn)
        .Field("Guide4Btn", &HelperUI::Guide4Btn)
        .Field("Guide5Go", &HelperUI::Guide5Go)
        .Field("Guide5Trans", &HelperUI::Guide5Trans)
        .Field("Guide5Img", &HelperUI::Guide5Img)
        .Field("Guide5HelpBtn", &HelperUI::Guide5HelpBtn)
        .Field("Guide5Btn", &HelperUI::Guide5Btn);
}

}  // namespace UI
