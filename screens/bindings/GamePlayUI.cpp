#include "screens/bindings/GamePlayUI.h"

namespace UI {

const std::vector<UI::Core::BindingNode>& GamePlayUI::Nodes() {
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Background", "Content/Panel/Background", {"Go", "Trans", "Img"}},
        {"GridCenter", "Content/Panel/PlayFrame/GridCenter", {"Go", "Trans"}},
        {"Combo", "Content/Panel/PlayFrame/GridCenter/Combo", {"Go", "Trans"}},
        {"UseShadow", "Content/Panel/Bottom/BlockBg/UseShadow", {"Go", "Trans", "Img"}},
        {"PreShadow", "Content/Panel/Bottom/BlockBg/PreShadow", {"Go", "Trans", "Img"}},
        {"NextShadow", "Content/Panel/Bottom/BlockBg/NextShadow", {"Go", "Trans", "Img"}},
        {"HolderText", "Content/Panel/Bottom/HolderText", {"Go", "Trans", "Text"}},
        {"NextBlock", "Content/Panel/Bottom/NextBlock", {"Go", "Trans", "Img", "Anim"}},
        {"PreviewBlock", "Content/Panel/Bottom/NextBlock/PreviewBlock", {"Go", "Trans"}},
        {"CurrentBlock", "Content/Panel/Bottom/CurrentBlock", {"Go", "Trans", "Img", "Anim"}},
        {"UseBlock", "Content/Panel/Bottom/CurrentBlock/UseBlock", {"Go", "Trans"}},
        {"Round", "Content/Panel/Bottom/CurrentBlock/Round", {"Go", "Trans", "Img"}},
        {"RotateArrow", "Content/Panel/Bottom/CurrentBlock/RotateArrow", {"Go", "Trans"}},
        {"NewBlock", "Content/Panel/Bottom/NewBlock", {"Go", "Trans", "Img", "Anim"}},
        {"NewNextBlock", "Content/Panel/Bottom/NewBlock/NewNextBlock", {"Go", "Trans"}},
        {"HolderBlock", "Content/Panel/Bottom/HolderBlock", {"Go", "Trans", "Img", "Anim"}},
        {"NewHolderBlock", "Content/Panel/Bottom/HolderBlock/NewHolderBlock", {"Go", "Trans"}},
    };
    return nodes;
}

void GamePlayUI::Create() {
    BaseUI::Create();
    if (Engine::GameObject* n = Child("Content/Panel/Background")) {
        BackgroundGo = n;
        BackgroundTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        BackgroundImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/PlayFrame/GridCenter")) {
        GridCenterGo = n;
        GridCenterTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Panel/PlayFrame/GridCenter/Combo")) {
        ComboGo = n;
        ComboTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/BlockBg/UseShadow")) {
        UseShadowGo = n;
        UseShadowTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        UseShadowImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/BlockBg/PreShadow")) {
        PreShadowGo = n;
        PreShadowTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        PreShadowImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/BlockBg/NextShadow")) {
        NextShadowGo = n;
        NextShadowTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        NextShadowImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/HolderText")) {
        HolderTextGo = n;
        HolderTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        HolderTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/NextBlock")) {
        NextBlockGo = n;
        NextBlockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        NextBlockImg = n->GetComponent<Engine::Image>();
        NextBlockAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/NextBlock/PreviewBlock")) {
        PreviewBlockGo = n;
        PreviewBlockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/CurrentBlock")) {
        CurrentBlockGo = n;
        CurrentBlockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        CurrentBlockImg = n->GetComponent<Engine::Image>();
        CurrentBlockAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/CurrentBlock/UseBlock")) {
        UseBlockGo = n;
        UseBlockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/CurrentBlock/Round")) {
        RoundGo = n;
        RoundTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        RoundImg = n->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/CurrentBlock/RotateArrow")) {
        RotateArrowGo = n;
        RotateArrowTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/NewBlock")) {
        NewBlockGo = n;
        NewBlockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        NewBlockImg = n->GetComponent<Engine::Image>();
        NewBlockAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/NewBlock/NewNextBlock")) {
        NewNextBlockGo = n;
        NewNextBlockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/HolderBlock")) {
        HolderBlockGo = n;
        HolderBlockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        HolderBlockImg = n->GetComponent<Engine::Image>();
        HolderBlockAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Bottom/HolderBlock/NewHolderBlock")) {
        NewHolderBlockGo = n;
        NewHolderBlockTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
}

std::vector<GamePlayUI::Field> GamePlayUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"BackgroundTrans", BackgroundTrans.Get()});
    fields.push_back({"BackgroundImg", BackgroundImg.Get()});
    fields.push_back({"GridCenterTrans", GridCenterTrans.Get()});
    fields.push_back({"ComboTrans", ComboTrans.Get()});
    fields.push_back({"UseShadowTrans", UseShadowTrans.Get()});
    fields.push_back({"UseShadowImg", UseShadowImg.Get()});
    fields.push_back({"PreShadowTrans", PreShadowTrans.Get()});
    fields.push_back({"PreShadowImg", PreShadowImg.Get()});
    fields.push_back({"NextShadowTrans", NextShadowTrans.Get()});
    fields.push_back({"NextShadowImg", NextShadowImg.Get()});
    fields.push_back({"HolderTextTrans", HolderTextTrans.Get()});
    fields.push_back({"HolderTextText", HolderTextText.Get()});
    fields.push_back({"NextBlockTrans", NextBlockTrans.Get()});
    fields.push_back({"NextBlockImg", NextBlockImg.Get()});
    fields.push_back({"NextBlockAnim", NextBlockAnim.Get()});
    fields.push_back({"PreviewBlockTrans", PreviewBlockTrans.Get()});
    fields.push_back({"CurrentBlockTrans", CurrentBlockTrans.Get()});
    fields.push_back({"CurrentBlockImg", CurrentBlockImg.Get()});
    fields.push_back({"CurrentBlockAnim", CurrentBlockAnim.Get()});
    fields.push_back({"UseBlockTrans", UseBlockTrans.Get()});
    fields.push_back({"RoundTrans", RoundTrans.Get()});
    fields.push_back({"RoundImg", RoundImg.Get()});
    fields.push_back({"RotateArrowTrans", RotateArrowTrans.Get()});
    fields.push_back({"NewBlockTrans", NewBlockTrans.Get()});
    fields.push_back({"NewBlockImg", NewBlockImg.Get()});
    fields.push_back({"NewBlockAnim", NewBlockAnim.Get()});
    fields.push_back({"NewNextBlockTrans", NewNextBlockTrans.Get()});
    fields.push_back({"HolderBlockTrans", HolderBlockTrans.Get()});
    fields.push_back({"HolderBlockImg", HolderBlockImg.Get()});
    fields.push_back({"HolderBlockAnim", HolderBlockAnim.Get()});
    fields.push_back({"NewHolderBlockTrans", NewHolderBlockTrans.Get()});
    return fields;
}

void GamePlayUI::Describe(Engine::FieldBinder<GamePlayUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("BackgroundGo", &GamePlayUI::BackgroundGo)
        .Field("BackgroundTrans", &GamePlayUI::BackgroundTrans)
        .Field("BackgroundImg", &GamePlayUI::BackgroundImg)
        .Field("GridCenterGo", &GamePlayUI::GridCenterGo)
        .Field("GridCenterTrans", &GamePlayUI::GridCenterTrans)
        .Field("ComboGo", &GamePlayUI::ComboGo)
        .Field("ComboTrans", &GamePlayUI::ComboTrans)
        .Field("UseShadowGo", &GamePlayUI::UseShadowGo)
        .Field("UseShadowTrans", &GamePlayUI::UseShadowTrans)
        .Field("UseShadowImg", &GamePlayUI::UseShadowImg)
        .Field("PreShadowGo", &GamePlayUI::PreShadowGo)
        .Field("PreShadowTrans", &GamePlayUI::PreShadowTrans)
        .Field("PreShadowImg", &GamePlayUI::PreShadowImg)
        .Field("NextShadowGo", &GamePlayUI::NextShadowGo)
        .Field("NextShadowTrans", &GamePlayUI::NextShadowTrans)
        .Field("NextShadowImg", &GamePlayUI::NextShadowImg)
        .Field("HolderTextGo", &GamePlayUI::HolderTextGo)
        .Field("HolderTextTrans", &GamePlayUI::HolderTextTrans)
        .Field("HolderTextText", &GamePlayUI::HolderTextText)
        .Field("NextBlockGo", &GamePlayUI::NextBlockGo)
        .Field("NextBlockTrans", &GamePlayUI::NextBlockTrans)
        .Field("NextBlockImg", &GamePlayUI::NextBlockImg)
        .Field("NextBlockAnim", &GamePlayUI::NextBlockAnim)
        .Field("PreviewBlockGo", &GamePlayUI::PreviewBlockGo)
        .Field("PreviewBlockTrans", &GamePlayUI::PreviewBlockTrans)
        .Field("CurrentBlockGo", &GamePlayUI::CurrentBlockGo)
        .Field("CurrentBlockTrans", &GamePlayUI::CurrentBlockTrans)
        .Field("CurrentBlockImg", &GamePlayUI::CurrentBlockImg)
        .Field("CurrentBlockAnim", &GamePlayUI::CurrentBlockAnim)
        .Field("UseBlockGo", &GamePlayUI::UseBlockGo)
        .Field("UseBlockTrans", &GamePlayUI::UseBlockTrans)
        .Field("RoundGo", &GamePlayUI::RoundGo)
        .Field("RoundTrans", &GamePlayUI::RoundTrans)
        .Field("RoundImg", &GamePlayUI::RoundImg)
        .Field("RotateArrowGo", &GamePlayUI::RotateArrowGo)
        .Field("RotateArrowTrans", &GamePlayUI::RotateArrowTrans)
        .Field("NewBlockGo", &GamePlayUI::NewBlockGo)
        .Field("NewBlockTrans", &GamePlayUI::NewBlockTrans)
        .Field("NewBlockImg", &GamePlayUI::NewBlockImg)
        .Field("NewBlockAnim", &GamePlayUI::NewBlockAnim)
        .Field("NewNextBlockGo", &GamePlayUI::NewNextBlockGo)
        .Field("NewNextBlockTrans", &GamePlayUI::NewNextBlockTrans)
        .Field("HolderBlockGo", &GamePlayUI::HolderBlockGo)
        .Field("HolderBlockTrans", &GamePlayUI::HolderBlockTrans)
        .Field("HolderBlockImg", &GamePlayUI::HolderBlockImg)
        .Field("HolderBlockAnim", &GamePlayUI::HolderBlockAnim)
        .Field("NewHolderBlockGo", &GamePlayUI::NewHolderBlockGo)
        .Field("NewHolderBlockTrans", &GamePlayUI::NewHolderBlockTrans);
}

}  // namespace UI
