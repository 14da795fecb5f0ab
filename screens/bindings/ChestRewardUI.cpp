#include "screens/bindings/ChestRewardUI.h"

namespace UI {

const std::vector<UI::Core::BindingNode>& ChestRewardUI::Nodes() {
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"ChestBtn", "Content/ChestBtn", {"Go", "Trans", "Btn"}},
        {"ChestStar", "Content/ChestBtn/ChestStar", {"Go", "Trans", "Anim"}},
        {"StarPfx", "Content/ChestBtn/ChestStar/StarPfx", {"Go", "Trans", "ParticleSystem"}},
        {"ChestLevel", "Content/ChestBtn/ChestLevel", {"Go", "Trans", "Anim"}},
        {"LevelPfx", "Content/ChestBtn/ChestLevel/LevelPfx", {"Go", "Trans", "ParticleSystem"}},
        {"RewardPos", "Content/RewardPos", {"Go", "Trans"}},
        {"BtnContainer", "Content/BtnContainer", {"Go", "Trans", "Anim"}},
        {"ClaimBtn", "Content/BtnContainer/ClaimBtn", {"Go", "Trans", "Img", "Btn"}},
        {"ClaimText", "Content/BtnContainer/ClaimBtn/ClaimText", {"Go", "Trans", "Text"}},
        {"WatchAdBtn", "Content/BtnContainer/WatchAdBtn", {"Go", "Trans", "Img", "Btn"}},
        {"WatchAdText", "Content/BtnContainer/WatchAdBtn/WatchAdText", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

void ChestRewardUI::Create() {
    BaseUI::Create();
    if (Engine::GameObject* n = Child("Content/ChestBtn")) {
        ChestBtnGo = n;
        ChestBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ChestBtnBtn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/ChestBtn/ChestStar")) {
        ChestStarGo = n;
        ChestStarTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ChestStarAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/ChestBtn/ChestStar/StarPfx")) {
        StarPfxGo = n;
        StarPfxTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        StarPfxParticleSystem = n->GetComponent<Engine::ParticleSystem>();
    }
    if (Engine::GameObject* n = Child("Content/ChestBtn/ChestLevel")) {
        ChestLevelGo = n;
        ChestLevelTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ChestLevelAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/ChestBtn/ChestLevel/LevelPfx")) {
        LevelPfxGo = n;
        LevelPfxTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        LevelPfxParticleSystem = n->GetComponent<Engine::ParticleSystem>();
    }
    if (Engine::GameObject* n = Child("Content/RewardPos")) {
        RewardPosGo = n;
        RewardPosTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/BtnContainer")) {
        BtnContainerGo = n;
        BtnContainerTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        BtnContainerAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/BtnContainer/ClaimBtn")) {
        ClaimBtnGo = n;
        ClaimBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ClaimBtnImg = n->GetComponent<Engine::Image>();
        ClaimBtnBtn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/BtnContainer/ClaimBtn/ClaimText")) {
        ClaimTextGo = n;
        ClaimTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ClaimTextText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/BtnContainer/WatchAdBtn")) {
        WatchAdBtnGo = n;
        WatchAdBtnTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        WatchAdBtnImg = n->GetComponent<Engine::Image>();
        WatchAdBtnBtn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/BtnContainer/WatchAdBtn/WatchAdText")) {
        WatchAdTextGo = n;
        WatchAdTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        WatchAdTextText = n->GetComponent<Engine::Text>();
    }
}

std::vector<ChestRewardUI::Field> ChestRewardUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"ChestBtnTrans", ChestBtnTrans.Get()});
    fields.push_back({"ChestBtnBtn", ChestBtnBtn.Get()});
    fields.push_back({"ChestStarTrans", ChestStarTrans.Get()});
    fields.push_back({"ChestStarAnim", ChestStarAnim.Get()});
    fields.push_back({"StarPfxTrans", StarPfxTrans.Get()});
    fields.push_back({"StarPfxParticleSystem", StarPfxParticleSystem.Get()});
    fields.push_back({"ChestLevelTrans", ChestLevelTrans.Get()});
    fields.push_back({"ChestLevelAnim", ChestLevelAnim.Get()});
    fields.push_back({"LevelPfxTrans", LevelPfxTrans.Get()});
    fields.push_back({"LevelPfxParticleSystem", LevelPfxParticleSystem.Get()});
    fields.push_back({"RewardPosTrans", RewardPosTrans.Get()});
    fields.push_back({"BtnContainerTrans", BtnContainerTrans.Get()});
    fields.push_back({"BtnContainerAnim", BtnContainerAnim.Get()});
    fields.push_back({"ClaimBtnTrans", ClaimBtnTrans.Get()});
    fields.push_back({"ClaimBtnImg", ClaimBtnImg.Get()});
    fields.push_back({"ClaimBtnBtn", ClaimBtnBtn.Get()});
    fields.push_back({"ClaimTextTrans", ClaimTextTrans.Get()});
    fields.push_back({"ClaimTextText", ClaimTextText.Get()});
    fields.push_back({"WatchAdBtnTrans", WatchAdBtnTrans.Get()});
    fields.push_back({"WatchAdBtnImg", WatchAdBtnImg.Get()});
    fields.push_back({"WatchAdBtnBtn", WatchAdBtnBtn.Get()});
    fields.push_back({"WatchAdTextTrans", WatchAdTextTrans.Get()});
    fields.push_back({"WatchAdTextText", WatchAdTextText.Get()});
    return fields;
}

void ChestRewardUI::Describe(Engine::FieldBinder<ChestRewardUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("ChestBtnGo", &ChestRewardUI::ChestBtnGo)
        .Field("ChestBtnTrans", &ChestRewardUI::ChestBtnTrans)
        .Field("ChestBtnBtn", &ChestRewardUI::ChestBtnBtn)
        .Field("ChestStarGo", &ChestRewardUI::ChestStarGo)
        .Field("ChestStarTrans", &ChestRewardUI::ChestStarTrans)
        .Field("ChestStarAnim", &ChestRewardUI::ChestStarAnim)
        .Field("StarPfxGo", &ChestRewardUI::StarPfxGo)
        .Field("StarPfxTrans", &ChestRewardUI::StarPfxTrans)
        .Field("StarPfxParticleSystem", &ChestRewardUI::StarPfxParticleSystem)
        .Field("ChestLevelGo", &ChestRewardUI::ChestLevelGo)
        .Field("ChestLevelTrans", &ChestRewardUI::ChestLevelTrans)
        .Field("ChestLevelAnim", &ChestRewardUI::ChestLevelAnim)
        .Field("LevelPfxGo", &ChestRewardUI::LevelPfxGo)
        .Field("LevelPfxTrans", &ChestRewardUI::LevelPfxTrans)
        .Field("LevelPfxParticleSystem", &ChestRewardUI::LevelPfxParticleSystem)
        .Field("RewardPosGo", &ChestRewardUI::RewardPosGo)
        .Field("RewardPosTrans", &ChestRewardUI::RewardPosTrans)
        .Field("BtnContainerGo", &ChestRewardUI::BtnContainerGo)
        .Field("BtnContainerTrans", &ChestRewardUI::BtnContainerTrans)
        .Field("BtnContainerAnim", &ChestRewardUI::BtnContainerAnim)
        .Field("ClaimBtnGo", &ChestRewardUI::ClaimBtnGo)
        .Field("ClaimBtnTrans", &ChestRewardUI::ClaimBtnTrans)
        .Field("ClaimBtnImg", &ChestRewardUI::ClaimBtnImg)
        .Field("ClaimBtnBtn", &ChestRewardUI::ClaimBtnBtn)
        .Field("ClaimTextGo", &ChestRewardUI::ClaimTextGo)
        .Field("ClaimTextTrans", &ChestRewardUI::ClaimTextTrans)
        .Field("ClaimTextText", &ChestRewardUI::ClaimTextText)
        .Field("WatchAdBtnGo", &ChestRewardUI::WatchAdBtnGo)
        .Field("WatchAdBtnTrans", &ChestRewardUI::WatchAdBtnTrans)
        .Field("WatchAdBtnImg", &ChestRewardUI::WatchAdBtnImg)
        .Field("WatchAdBtnBtn", &ChestRewardUI::WatchAdBtnBtn)
        .Field("WatchAdTextGo", &ChestRewardUI::WatchAdTextGo)
        .Field("WatchAdTextTrans", &ChestRewardUI::WatchAdTextTrans)
        .Field("WatchAdTextText", &ChestRewardUI::WatchAdTextText);
}

}  // namespace UI
