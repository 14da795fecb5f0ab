#include "screens/bindings/GuideInfoUI.h"

namespace UI {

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
    if (Engine::GameObject* n = Child("Content/Panel/Title/First")) {
        FirstGo = n;
        FirstTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        FirstText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Title/SpikeGuide")) {
        SpikeGuideGo = n;
        SpikeGuideTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        SpikeGuideImg = n->GetComponent<Engine::Image>();
        SpikeGuideAnim = n->GetComponent<Engine::Animation>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Title/MatchBlocks")) {
        MatchBlocksGo = n;
        MatchBlocksTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
    }
    if (Engine::GameObject* n = Child("Content/Panel/Second")) {
        SecondGo = n;
        SecondTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        SecondText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Third")) {
        ThirdGo = n;
        ThirdTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        ThirdText = n->GetComponent<Engine::Text>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Okay")) {
        OkayGo = n;
        OkayTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        OkayImg = n->GetComponent<Engine::Image>();
        OkayBtn = n->GetComponent<Engine::Button>();
    }
    if (Engine::GameObject* n = Child("Content/Panel/Okay/OkayText")) {
        OkayTextGo = n;
        OkayTextTrans = dynamic_cast<Engine::RectTransform*>(n->transform());
        OkayTextText = n->GetComponent<Engine::Text>();
    }
}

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
