/*
 * Publishes the references of the home panel by name in two forms: Fields gives the current values
 * of one instance, and Describe registers the members for the class as a whole. There is no path
 * lookup here, so Fields shows whatever has been put into the references by the time it is called.
 */
#include "screens/bindings/HomePanelUI.h"

namespace UI {

std::vector<HomePanelUI::Field> HomePanelUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    // Nine of the 13 members are listed after the base entries; the four GameObject references are
    // not among them.
    fields.push_back({"PanelTrans", PanelTrans.Get()});
    fields.push_back({"PanelAnim", PanelAnim.Get()});
    fields.push_back({"PlayScoreTrans", PlayScoreTrans.Get()});
    fields.push_back({"PlayScoreText", PlayScoreText.Get()});
    fields.push_back({"PlayTrans", PlayTrans.Get()});
    fields.push_back({"PlayImg", PlayImg.Get()});
    fields.push_back({"PlayBtn", PlayBtn.Get()});
    fields.push_back({"PlayTitleTrans", PlayTitleTrans.Get()});
    fields.push_back({"PlayTitleText", PlayTitleText.Get()});
    return fields;
}

void HomePanelUI::Describe(Engine::FieldBinder<HomePanelUI>& b) {
    // Here all 13 members are registered, the GameObject ones included, on top of what the base
    // class describes.
    b.Inherit<UI::Core::BaseUI>()
        .Field("PanelGo", &HomePanelUI::PanelGo)
        .Field("PanelTrans", &HomePanelUI::PanelTrans)
        .Field("PanelAnim", &HomePanelUI::PanelAnim)
        .Field("PlayScoreGo", &HomePanelUI::PlayScoreGo)
        .Field("PlayScoreTrans", &HomePanelUI::PlayScoreTrans)
        .Field("PlayScoreText", &HomePanelUI::PlayScoreText)
        .Field("PlayGo", &HomePanelUI::PlayGo)
        .Field("PlayTrans", &HomePanelUI::PlayTrans)
        .Field("PlayImg", &HomePanelUI::PlayImg)
        .Field("PlayBtn", &HomePanelUI::PlayBtn)
        .Field("PlayTitleGo", &HomePanelUI::PlayTitleGo)
        .Field("PlayTitleTrans", &HomePanelUI::PlayTitleTrans)
        .Field("PlayTitleText", &HomePanelUI::PlayTitleText);
}

}  // namespace UI
