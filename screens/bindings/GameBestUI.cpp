/*
 * Ties the members of the best-score screen to seventeen nodes under Content. Nodes describes the
 * layout as data, Create resolves the same paths into the references of an instance, Fields
 * reports the component references with their current values, and Describe registers the whole set
 * by member pointer. All four go through the widgets in the same order, which makes them easy to
 * compare when one is edited. The references are the only state they share; Create writes them and
 * Fields reads them, so a list taken before they are filled does not show later values.
 */
#include "screens/bindings/GameBestUI.h"

namespace UI {

// Gives the layout without an instance. Each call returns the same table by const reference, so
// callers can read it but not change it.
const std::vector<UI::Core::BindingNode>& GameBestUI::Nodes() {
    // The initialiser runs once, on the first call. A row holds a member prefix, a path and the
    // suffixes to add to the prefix. For example "ResetText" with "Text" gives ResetTextText: the
    // first "Text" belongs to the node's name and the second stands for the component.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Content", "Content", {"Go", "Trans", "Anim"}},
        {"TipText", "Content/Board/TipText", {"Go", "Trans", "Text"}},
        {"Title", "Content/Board/TopTitle/Image/Title", {"Go", "Trans", "Text"}},
        {"Score", "Content/Board/LevelArea/Score", {"Go", "Trans", "Text"}},
        {"BestScore", "Content/Board/LevelArea/Score/BestScore", {"Go", "Trans", "Text"}},
        {"ResetBtn", "Content/Board/Btns/ResetBtn", {"Go", "Trans", "Img", "Btn"}},
        {"ResetText", "Content/Board/Btns/ResetBtn/ResetText", {"Go", "Trans", "Text"}},
        {"MainPageBtn", "Content/Board/Btns/MainPageBtn", {"Go", "Trans", "Img", "Btn"}},
        {"MainPageText", "Content/Board/Btns/MainPageBtn/MainPageText", {"Go", "Trans", "Text"}},
        {"ReviveBtn", "Content/Board/Btns/ReviveBtn", {"Go", "Trans", "Img", "Btn"}},
        {"ReviveText", "Content/Board/Btns/ReviveBtn/ReviveText", {"Go", "Trans", "Text"}},
        {"Num", "Content/Board/Btns/ReviveBtn/Heart/Num", {"Go", "Trans", "Text"}},
        {"ActiveTipText", "Content/Board/Btns/ReviveBtn/ActiveTipText", {"Go", "Trans", "Text"}},
        {"ActiveTitle", "Content/Board/Btns/ReviveBtn/ActiveTitle", {"Go", "Trans", "Text"}},
        {"ResetFirstBtn", "Content/Board/Btns/ResetFirstBtn", {"Go", "Trans", "Img", "Btn"}},
        {"ResetFirstText", "Content/Board/Btns/ResetFirstBtn/ResetFirstText", {"Go", "Trans", "Text"}},
        {"PressPfx", "Content/Board/Btns/PressPfx", {"Go", "Trans", "Anim"}},
    };
    // The table has static storage, so the reference outlives this call.
    return nodes;
}

// Resolves one path for each row of Nodes. The paths are repeated here and not read from the
// table, so an edit to the table alone does not change what is looked up.
void GameBestUI::Create() {
    // Runs the base class's creation step ahead of the lookups below.
    BaseUI::Create();
    // Content is bound itself, for its Animation, and is also the first part of every other path
    // here. Renaming that node in the layout would therefore affect all seventeen lookups.
    Bind("Content", ContentGo, ContentTrans, ContentAnim);
    Bind("Content/Board/TipText", TipTextGo, TipTextTrans, TipTextText);
    // Board, TopTitle and Image appear only as steps on the way to a bound node and have no
    // references of their own. They still matter, since moving or renaming one changes the path
    // that must be written here.
    Bind("Content/Board/TopTitle/Image/Title", TitleGo, TitleTrans, TitleText);
    Bind("Content/Board/LevelArea/Score", ScoreGo, ScoreTrans, ScoreText);
    // BestScore is a child of Score on this screen, so its path extends the one above. On
    // GameFailUI it sits under Panel, so the two paths cannot be exchanged.
    Bind("Content/Board/LevelArea/Score/BestScore", BestScoreGo, BestScoreTrans, BestScoreText);
    // A button and its label are bound separately: this call fills the image and button
    // references, and the next one fills the label's Text from a child node.
    Bind("Content/Board/Btns/ResetBtn", ResetBtnGo, ResetBtnTrans, ResetBtnImg, ResetBtnBtn);
    Bind("Content/Board/Btns/ResetBtn/ResetText", ResetTextGo, ResetTextTrans, ResetTextText);
    Bind("Content/Board/Btns/MainPageBtn", MainPageBtnGo, MainPageBtnTrans, MainPageBtnImg, MainPageBtnBtn);
    Bind("Content/Board/Btns/MainPageBtn/MainPageText", MainPageTextGo, MainPageTextTrans, MainPageTextText);
    // Four texts lie below this button: ReviveText, Num, ActiveTipText and ActiveTitle. Each has
    // its own object reference, so one can be handled without the others.
    Bind("Content/Board/Btns/ReviveBtn", ReviveBtnGo, ReviveBtnTrans, ReviveBtnImg, ReviveBtnBtn);
    Bind("Content/Board/Btns/ReviveBtn/ReviveText", ReviveTextGo, ReviveTextTrans, ReviveTextText);
    // Num is one level deeper than the button's other texts, inside Heart, which has no reference
    // of its own.
    Bind("Content/Board/Btns/ReviveBtn/Heart/Num", NumGo, NumTrans, NumText);
    Bind("Content/Board/Btns/ReviveBtn/ActiveTipText", ActiveTipTextGo, ActiveTipTextTrans, ActiveTipTextText);
    Bind("Content/Board/Btns/ReviveBtn/ActiveTitle", ActiveTitleGo, ActiveTitleTrans, ActiveTitleText);
    Bind("Content/Board/Btns/ResetFirstBtn", ResetFirstBtnGo, ResetFirstBtnTrans, ResetFirstBtnImg, ResetFirstBtnBtn);
    Bind("Content/Board/Btns/ResetFirstBtn/ResetFirstText", ResetFirstTextGo, ResetFirstTextTrans, ResetFirstTextText);
    // PressPfx is a sibling of the buttons under Btns and not a child of one of them, and its
    // third reference is an Animation.
    Bind("Content/Board/Btns/PressPfx", PressPfxGo, PressPfxTrans, PressPfxAnim);
}

// Builds a fresh list on each call from what the references hold at that time. The seventeen Go
// references are left out, so the 55 members declared in the header give 38 entries after those of
// the base class.
std::vector<GameBestUI::Field> GameBestUI::Fields() const {
    // Starting from the base result keeps inherited entries at the front; starting from an empty
    // list would lose them.
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"ContentTrans", ContentTrans.Get()});
    fields.push_back({"ContentAnim", ContentAnim.Get()});
    fields.push_back({"TipTextTrans", TipTextTrans.Get()});
    fields.push_back({"TipTextText", TipTextText.Get()});
    fields.push_back({"TitleTrans", TitleTrans.Get()});
    fields.push_back({"TitleText", TitleText.Get()});
    fields.push_back({"ScoreTrans", ScoreTrans.Get()});
    fields.push_back({"ScoreText", ScoreText.Get()});
    fields.push_back({"BestScoreTrans", BestScoreTrans.Get()});
    fields.push_back({"BestScoreText", BestScoreText.Get()});
    // A button adds three entries, its transform, image and button, while a text node adds two.
    fields.push_back({"ResetBtnTrans", ResetBtnTrans.Get()});
    fields.push_back({"ResetBtnImg", ResetBtnImg.Get()});
    fields.push_back({"ResetBtnBtn", ResetBtnBtn.Get()});
    fields.push_back({"ResetTextTrans", ResetTextTrans.Get()});
    fields.push_back({"ResetTextText", ResetTextText.Get()});
    fields.push_back({"MainPageBtnTrans", MainPageBtnTrans.Get()});
    fields.push_back({"MainPageBtnImg", MainPageBtnImg.Get()});
    fields.push_back({"MainPageBtnBtn", MainPageBtnBtn.Get()});
    fields.push_back({"MainPageTextTrans", MainPageTextTrans.Get()});
    fields.push_back({"MainPageTextText", MainPageTextText.Get()});
    fields.push_back({"ReviveBtnTrans", ReviveBtnTrans.Get()});
    fields.push_back({"ReviveBtnImg", ReviveBtnImg.Get()});
    fields.push_back({"ReviveBtnBtn", ReviveBtnBtn.Get()});
    fields.push_back({"ReviveTextTrans", ReviveTextTrans.Get()});
    fields.push_back({"ReviveTextText", ReviveTextText.Get()});
    fields.push_back({"NumTrans", NumTrans.Get()});
    fields.push_back({"NumText", NumText.Get()});
    fields.push_back({"ActiveTipTextTrans", ActiveTipTextTrans.Get()});
    fields.push_back({"ActiveTipTextText", ActiveTipTextText.Get()});
    fields.push_back({"ActiveTitleTrans", ActiveTitleTrans.Get()});
    fields.push_back({"ActiveTitleText", ActiveTitleText.Get()});
    fields.push_back({"ResetFirstBtnTrans", ResetFirstBtnTrans.Get()});
    fields.push_back({"ResetFirstBtnImg", ResetFirstBtnImg.Get()});
    fields.push_back({"ResetFirstBtnBtn", ResetFirstBtnBtn.Get()});
    fields.push_back({"ResetFirstTextTrans", ResetFirstTextTrans.Get()});
    fields.push_back({"ResetFirstTextText", ResetFirstTextText.Get()});
    fields.push_back({"PressPfxTrans", PressPfxTrans.Get()});
    fields.push_back({"PressPfxAnim", PressPfxAnim.Get()});
    return fields;
}

// Registers all 55 members, with the Go references that Fields leaves out. The binder works on
// member pointers, so no GameBestUI object is needed here.
void GameBestUI::Describe(Engine::FieldBinder<GameBestUI>& b) {
    // One chained expression: each call returns something the next call can be made on. A member
    // added to the class does not appear here by itself; it needs its own Field line with a name
    // and a pointer.
    b.Inherit<UI::Core::BaseUI>()
        .Field("ContentGo", &GameBestUI::ContentGo)
        .Field("ContentTrans", &GameBestUI::ContentTrans)
        .Field("ContentAnim", &GameBestUI::ContentAnim)
        .Field("TipTextGo", &GameBestUI::TipTextGo)
        .Field("TipTextTrans", &GameBestUI::TipTextTrans)
        .Field("TipTextText", &GameBestUI::TipTextText)
        .Field("TitleGo", &GameBestUI::TitleGo)
        .Field("TitleTrans", &GameBestUI::TitleTrans)
        .Field("TitleText", &GameBestUI::TitleText)
        .Field("ScoreGo", &GameBestUI::ScoreGo)
        .Field("ScoreTrans", &GameBestUI::ScoreTrans)
        .Field("ScoreText", &GameBestUI::ScoreText)
        .Field("BestScoreGo", &GameBestUI::BestScoreGo)
        .Field("BestScoreTrans", &GameBestUI::BestScoreTrans)
        .Field("BestScoreText", &GameBestUI::BestScoreText)
        .Field("ResetBtnGo", &GameBestUI::ResetBtnGo)
        .Field("ResetBtnTrans", &GameBestUI::ResetBtnTrans)
        .Field("ResetBtnImg", &GameBestUI::ResetBtnImg)
        .Field("ResetBtnBtn", &GameBestUI::ResetBtnBtn)
        .Field("ResetTextGo", &GameBestUI::ResetTextGo)
        .Field("ResetTextTrans", &GameBestUI::ResetTextTrans)
        .Field("ResetTextText", &GameBestUI::ResetTextText)
        .Field("MainPageBtnGo", &GameBestUI::MainPageBtnGo)
        .Field("MainPageBtnTrans", &GameBestUI::MainPageBtnTrans)
        .Field("MainPageBtnImg", &GameBestUI::MainPageBtnImg)
        .Field("MainPageBtnBtn", &GameBestUI::MainPageBtnBtn)
        .Field("MainPageTextGo", &GameBestUI::MainPageTextGo)
        .Field("MainPageTextTrans", &GameBestUI::MainPageTextTrans)
        .Field("MainPageTextText", &GameBestUI::MainPageTextText)
        .Field("ReviveBtnGo", &GameBestUI::ReviveBtnGo)
        .Field("ReviveBtnTrans", &GameBestUI::ReviveBtnTrans)
        .Field("ReviveBtnImg", &GameBestUI::ReviveBtnImg)
        .Field("ReviveBtnBtn", &GameBestUI::ReviveBtnBtn)
        .Field("ReviveTextGo", &GameBestUI::ReviveTextGo)
        .Field("ReviveTextTrans", &GameBestUI::ReviveTextTrans)
        .Field("ReviveTextText", &GameBestUI::ReviveTextText)
        .Field("NumGo", &GameBestUI::NumGo)
        .Field("NumTrans", &GameBestUI::NumTrans)
        .Field("NumText", &GameBestUI::NumText)
        .Field("ActiveTipTextGo", &GameBestUI::ActiveTipTextGo)
        .Field("ActiveTipTextTrans", &GameBestUI::ActiveTipTextTrans)
        .Field("ActiveTipTextText", &GameBestUI::ActiveTipTextText)
        .Field("ActiveTitleGo", &GameBestUI::ActiveTitleGo)
        .Field("ActiveTitleTrans", &GameBestUI::ActiveTitleTrans)
        .Field("ActiveTitleText", &GameBestUI::ActiveTitleText)
        .Field("ResetFirstBtnGo", &GameBestUI::ResetFirstBtnGo)
        .Field("ResetFirstBtnTrans", &GameBestUI::ResetFirstBtnTrans)
        .Field("ResetFirstBtnImg", &GameBestUI::ResetFirstBtnImg)
        .Field("ResetFirstBtnBtn", &GameBestUI::ResetFirstBtnBtn)
        .Field("ResetFirstTextGo", &GameBestUI::ResetFirstTextGo)
        .Field("ResetFirstTextTrans", &GameBestUI::ResetFirstTextTrans)
        .Field("ResetFirstTextText", &GameBestUI::ResetFirstTextText)
        .Field("PressPfxGo", &GameBestUI::PressPfxGo)
        .Field("PressPfxTrans", &GameBestUI::PressPfxTrans)
        .Field("PressPfxAnim", &GameBestUI::PressPfxAnim);
}

}  // namespace UI
