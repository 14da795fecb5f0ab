/*
 * Links the fail screen's members to twenty nodes under Content and makes them available by name.
 * Control starts with Create, which runs the base step and then resolves one path after another
 * into the references; Fields later reads those references into a list. Nodes and Describe are
 * static and carry the same structure as data, the first as paths with member suffixes and the
 * second as names with member pointers. The layout is close to that of GameBestUI but adds a
 * progress group and places the best score elsewhere, so a change to one screen should not be
 * copied to the other unchecked.
 */
#include "screens/bindings/GameFailUI.h"

namespace UI {

// Returns the one shared table, which is const, so a caller that needs a changed version must make
// its own copy.
const std::vector<UI::Core::BindingNode>& GameFailUI::Nodes() {
    // Filled on the first call only; later calls skip the initialiser. The suffixes tell which
    // members a row covers: "ProgressBg" with "Go", "Trans" and "Img" stands for ProgressBgGo,
    // ProgressBgTrans and ProgressBgImg. Four rows have four suffixes and sixteen have three,
    // which gives the 64 members that Describe registers.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Content", "Content", {"Go", "Trans", "Anim"}},
        {"TipText", "Content/Board/TipText", {"Go", "Trans", "Text"}},
        {"Title", "Content/Board/TopTitle/Image/Title", {"Go", "Trans", "Text"}},
        {"ProgressBg", "Content/Board/Panel/ProgressBg", {"Go", "Trans", "Img"}},
        {"Progress", "Content/Board/Panel/ProgressBg/Progress", {"Go", "Trans", "Img"}},
        {"ProText", "Content/Board/Panel/ProgressBg/ProText", {"Go", "Trans", "Text"}},
        {"BestScore", "Content/Board/Panel/BestScore", {"Go", "Trans", "Text"}},
        {"Score", "Content/Board/LevelArea/Score", {"Go", "Trans", "Text"}},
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
    // Returning a reference is valid because the table is static and not a local that ends with
    // the call.
    return nodes;
}

// Makes twenty lookups, one for each table row and in the same order. The table is not consulted,
// so a new node needs both a row there and a call here.
void GameFailUI::Create() {
    // Called explicitly because an override replaces the base version; without this line the base
    // class's creation step would not run.
    BaseUI::Create();
    // The only bound node directly at the top of these paths; the others are found below it, all
    // through Board.
    Bind("Content", ContentGo, ContentTrans, ContentAnim);
    Bind("Content/Board/TipText", TipTextGo, TipTextTrans, TipTextText);
    Bind("Content/Board/TopTitle/Image/Title", TitleGo, TitleTrans, TitleText);
    // ProgressBg and Progress are two nodes with an Image each, one inside the other. Code that
    // changes ProgressImg must not take ProgressBgImg for it, since their names differ by two
    // letters only.
    Bind("Content/Board/Panel/ProgressBg", ProgressBgGo, ProgressBgTrans, ProgressBgImg);
    Bind("Content/Board/Panel/ProgressBg/Progress", ProgressGo, ProgressTrans, ProgressImg);
    // ProText is a child of ProgressBg and a sibling of Progress, so its transform does not depend
    // on Progress as a parent.
    Bind("Content/Board/Panel/ProgressBg/ProText", ProTextGo, ProTextTrans, ProTextText);
    // Here the best score lies under Panel and the score under LevelArea, so neither is the parent
    // of the other. In GameBestUI the best score is a child of the score.
    Bind("Content/Board/Panel/BestScore", BestScoreGo, BestScoreTrans, BestScoreText);
    Bind("Content/Board/LevelArea/Score", ScoreGo, ScoreTrans, ScoreText);
    // The four buttons under Btns follow one pattern: the button node gives an image and a button,
    // and a child node gives the label's text.
    Bind("Content/Board/Btns/ResetBtn", ResetBtnGo, ResetBtnTrans, ResetBtnImg, ResetBtnBtn);
    Bind("Content/Board/Btns/ResetBtn/ResetText", ResetTextGo, ResetTextTrans, ResetTextText);
    Bind("Content/Board/Btns/MainPageBtn", MainPageBtnGo, MainPageBtnTrans, MainPageBtnImg, MainPageBtnBtn);
    Bind("Content/Board/Btns/MainPageBtn/MainPageText", MainPageTextGo, MainPageTextTrans, MainPageTextText);
    // The revive button has more below it than the other three: besides its label there are Num,
    // ActiveTipText and ActiveTitle, each bound in its own call.
    Bind("Content/Board/Btns/ReviveBtn", ReviveBtnGo, ReviveBtnTrans, ReviveBtnImg, ReviveBtnBtn);
    Bind("Content/Board/Btns/ReviveBtn/ReviveText", ReviveTextGo, ReviveTextTrans, ReviveTextText);
    // The path passes through Heart, which is not bound itself, so moving Num out of Heart would
    // need a new path here and in Nodes.
    Bind("Content/Board/Btns/ReviveBtn/Heart/Num", NumGo, NumTrans, NumText);
    Bind("Content/Board/Btns/ReviveBtn/ActiveTipText", ActiveTipTextGo, ActiveTipTextTrans, ActiveTipTextText);
    Bind("Content/Board/Btns/ReviveBtn/ActiveTitle", ActiveTitleGo, ActiveTitleTrans, ActiveTitleText);
    // The names ResetBtn and ResetFirstBtn are close, but they are separate nodes with separate
    // paths, and both are bound.
    Bind("Content/Board/Btns/ResetFirstBtn", ResetFirstBtnGo, ResetFirstBtnTrans, ResetFirstBtnImg, ResetFirstBtnBtn);
    Bind("Content/Board/Btns/ResetFirstBtn/ResetFirstText", ResetFirstTextGo, ResetFirstTextTrans, ResetFirstTextText);
    Bind("Content/Board/Btns/PressPfx", PressPfxGo, PressPfxTrans, PressPfxAnim);
}

// Collects the component references as name and value pairs, in table order. One Go reference is
// left out for each of the twenty nodes, so 64 members give 44 entries on top of those from the
// base class.
std::vector<GameFailUI::Field> GameFailUI::Fields() const {
    // The list begins as the base class's result and grows from there, so positions in it depend
    // on how many entries the base supplies. Searching by name is steadier than using an index.
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"ContentTrans", ContentTrans.Get()});
    fields.push_back({"ContentAnim", ContentAnim.Get()});
    fields.push_back({"TipTextTrans", TipTextTrans.Get()});
    fields.push_back({"TipTextText", TipTextText.Get()});
    fields.push_back({"TitleTrans", TitleTrans.Get()});
    fields.push_back({"TitleText", TitleText.Get()});
    // Each node in the progress group adds two entries: a transform, then an image for the two
    // bars or a text for ProText.
    fields.push_back({"ProgressBgTrans", ProgressBgTrans.Get()});
    fields.push_back({"ProgressBgImg", ProgressBgImg.Get()});
    fields.push_back({"ProgressTrans", ProgressTrans.Get()});
    fields.push_back({"ProgressImg", ProgressImg.Get()});
    fields.push_back({"ProTextTrans", ProTextTrans.Get()});
    fields.push_back({"ProTextText", ProTextText.Get()});
    fields.push_back({"BestScoreTrans", BestScoreTrans.Get()});
    fields.push_back({"BestScoreText", BestScoreText.Get()});
    fields.push_back({"ScoreTrans", ScoreTrans.Get()});
    fields.push_back({"ScoreText", ScoreText.Get()});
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
    // The list is the caller's own. Filling the references again later does not add to it or
    // rebuild it.
    return fields;
}

// Registers every member that the table's prefixes and suffixes describe, object references
// included. Unlike Fields it reads no values, so it gives the same result whether or not a screen
// has been created.
void GameFailUI::Describe(Engine::FieldBinder<GameFailUI>& b) {
    // The base class is named first, then this class's members in the order of Nodes. The strings
    // are plain literals, so a spelling mistake in one still compiles; compare each with the
    // member pointer on its line when editing.
    b.Inherit<UI::Core::BaseUI>()
        .Field("ContentGo", &GameFailUI::ContentGo)
        .Field("ContentTrans", &GameFailUI::ContentTrans)
        .Field("ContentAnim", &GameFailUI::ContentAnim)
        .Field("TipTextGo", &GameFailUI::TipTextGo)
        .Field("TipTextTrans", &GameFailUI::TipTextTrans)
        .Field("TipTextText", &GameFailUI::TipTextText)
        .Field("TitleGo", &GameFailUI::TitleGo)
        .Field("TitleTrans", &GameFailUI::TitleTrans)
        .Field("TitleText", &GameFailUI::TitleText)
        .Field("ProgressBgGo", &GameFailUI::ProgressBgGo)
        .Field("ProgressBgTrans", &GameFailUI::ProgressBgTrans)
        .Field("ProgressBgImg", &GameFailUI::ProgressBgImg)
        .Field("ProgressGo", &GameFailUI::ProgressGo)
        .Field("ProgressTrans", &GameFailUI::ProgressTrans)
        .Field("ProgressImg", &GameFailUI::ProgressImg)
        .Field("ProTextGo", &GameFailUI::ProTextGo)
        .Field("ProTextTrans", &GameFailUI::ProTextTrans)
        .Field("ProTextText", &GameFailUI::ProTextText)
        .Field("BestScoreGo", &GameFailUI::BestScoreGo)
        .Field("BestScoreTrans", &GameFailUI::BestScoreTrans)
        .Field("BestScoreText", &GameFailUI::BestScoreText)
        .Field("ScoreGo", &GameFailUI::ScoreGo)
        .Field("ScoreTrans", &GameFailUI::ScoreTrans)
        .Field("ScoreText", &GameFailUI::ScoreText)
        .Field("ResetBtnGo", &GameFailUI::ResetBtnGo)
        .Field("ResetBtnTrans", &GameFailUI::ResetBtnTrans)
        .Field("ResetBtnImg", &GameFailUI::ResetBtnImg)
        .Field("ResetBtnBtn", &GameFailUI::ResetBtnBtn)
        .Field("ResetTextGo", &GameFailUI::ResetTextGo)
        .Field("ResetTextTrans", &GameFailUI::ResetTextTrans)
        .Field("ResetTextText", &GameFailUI::ResetTextText)
        .Field("MainPageBtnGo", &GameFailUI::MainPageBtnGo)
        .Field("MainPageBtnTrans", &GameFailUI::MainPageBtnTrans)
        .Field("MainPageBtnImg", &GameFailUI::MainPageBtnImg)
        .Field("MainPageBtnBtn", &GameFailUI::MainPageBtnBtn)
        .Field("MainPageTextGo", &GameFailUI::MainPageTextGo)
        .Field("MainPageTextTrans", &GameFailUI::MainPageTextTrans)
        .Field("MainPageTextText", &GameFailUI::MainPageTextText)
        .Field("ReviveBtnGo", &GameFailUI::ReviveBtnGo)
        .Field("ReviveBtnTrans", &GameFailUI::ReviveBtnTrans)
        .Field("ReviveBtnImg", &GameFailUI::ReviveBtnImg)
        .Field("ReviveBtnBtn", &GameFailUI::ReviveBtnBtn)
        .Field("ReviveTextGo", &GameFailUI::ReviveTextGo)
        .Field("ReviveTextTrans", &GameFailUI::ReviveTextTrans)
        .Field("ReviveTextText", &GameFailUI::ReviveTextText)
        .Field("NumGo", &GameFailUI::NumGo)
        .Field("NumTrans", &GameFailUI::NumTrans)
        .Field("NumText", &GameFailUI::NumText)
        .Field("ActiveTipTextGo", &GameFailUI::ActiveTipTextGo)
        .Field("ActiveTipTextTrans", &GameFailUI::ActiveTipTextTrans)
        .Field("ActiveTipTextText", &GameFailUI::ActiveTipTextText)
        .Field("ActiveTitleGo", &GameFailUI::ActiveTitleGo)
        .Field("ActiveTitleTrans", &GameFailUI::ActiveTitleTrans)
        .Field("ActiveTitleText", &GameFailUI::ActiveTitleText)
        .Field("ResetFirstBtnGo", &GameFailUI::ResetFirstBtnGo)
        .Field("ResetFirstBtnTrans", &GameFailUI::ResetFirstBtnTrans)
        .Field("ResetFirstBtnImg", &GameFailUI::ResetFirstBtnImg)
        .Field("ResetFirstBtnBtn", &GameFailUI::ResetFirstBtnBtn)
        .Field("ResetFirstTextGo", &GameFailUI::ResetFirstTextGo)
        .Field("ResetFirstTextTrans", &GameFailUI::ResetFirstTextTrans)
        .Field("ResetFirstTextText", &GameFailUI::ResetFirstTextText)
        .Field("PressPfxGo", &GameFailUI::PressPfxGo)
        .Field("PressPfxTrans", &GameFailUI::PressPfxTrans)
        .Field("PressPfxAnim", &GameFailUI::PressPfxAnim);
}

}  // namespace UI
