#include "screens/bindings/GameFailUI.h"

namespace UI {

const std::vector<UI::Core::BindingNode>& GameFailUI::Nodes() {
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
    return nodes;
}

void GameFailUI::Create() {
    BaseUI::Create();
    if (Engine::GameObject* n = Child("Content")) {
        ContentGo = n;
        ContentTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ContentAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/Board/TipText")) {
        TipTextGo = n;
        TipTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        TipTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/TopTitle/Image/Title")) {
        TitleGo = n;
        TitleTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        TitleText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Panel/ProgressBg")) {
        ProgressBgGo = n;
        ProgressBgTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ProgressBgImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Panel/ProgressBg/Progress")) {
        ProgressGo = n;
        ProgressTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ProgressImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Panel/ProgressBg/ProText")) {
        ProTextGo = n;
        ProTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ProTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Panel/BestScore")) {
        BestScoreGo = n;
        BestScoreTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        BestScoreText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/LevelArea/Score")) {
        ScoreGo = n;
        ScoreTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ScoreText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/ResetBtn")) {
        ResetBtnGo = n;
        ResetBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ResetBtnImg = n->GetComponent<Engine::Image>();
        ResetBtnBtn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/ResetBtn/ResetText")) {
        ResetTextGo = n;
        ResetTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ResetTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/MainPageBtn")) {
        MainPageBtnGo = n;
        MainPageBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        MainPageBtnImg = n->GetComponent<Engine::Image>();
        MainPageBtnBtn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/MainPageBtn/MainPageText")) {
        MainPageTextGo = n;
        MainPageTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        MainPageTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/ReviveBtn")) {
        ReviveBtnGo = n;
        ReviveBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ReviveBtnImg = n->GetComponent<Engine::Image>();
        ReviveBtnBtn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/ReviveBtn/ReviveText")) {
        ReviveTextGo = n;
        ReviveTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ReviveTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/ReviveBtn/Heart/Num")) {
        NumGo = n;
        NumTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        NumText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/ReviveBtn/ActiveTipText")) {
        ActiveTipTextGo = n;
        ActiveTipTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ActiveTipTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/ReviveBtn/ActiveTitle")) {
        ActiveTitleGo = n;
        ActiveTitleTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ActiveTitleText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/ResetFirstBtn")) {
        ResetFirstBtnGo = n;
        ResetFirstBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ResetFirstBtnImg = n->GetComponent<Engine::Image>();
        ResetFirstBtnBtn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/ResetFirstBtn/ResetFirstText")) {
        ResetFirstTextGo = n;
        ResetFirstTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ResetFirstTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Board/Btns/PressPfx")) {
        PressPfxGo = n;
        PressPfxTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        PressPfxAnim = n->GetComponent<Engine::Animation>();
    }
}

std::vector<GameFailUI::Field> GameFailUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"ContentTrans", ContentTrans.Get()});
    fields.push_back({"ContentAnim", ContentAnim.Get()});
    fields.push_back({"TipTextTrans", TipTextTrans.Get()});
    fields.push_back({"TipTextText", TipTextText.Get()});
    fields.push_back({"TitleTrans", TitleTrans.Get()});
    fields.push_back({"TitleText", TitleText.Get()});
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
    return fields;
}

void GameFailUI::Describe(Engine::FieldBinder<GameFailUI>& b) {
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
