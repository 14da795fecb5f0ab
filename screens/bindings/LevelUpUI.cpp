/*
 * Lists the level-up screen's references by name, once as values read from an instance and once as
 * member registrations. Both lists cover the same nine members in the same order, because this
 * class has no GameObject references to leave out.
 */
#include "screens/bindings/LevelUpUI.h"

namespace UI {

std::vector<LevelUpUI::Field> LevelUpUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    // Values are read now and appended after the base entries, so the result is a snapshot of the
    // references.
    fields.push_back({"BoardPlacer", BoardPlacer.Get()});
    fields.push_back({"BoardAnimation", BoardAnimation.Get()});
    fields.push_back({"LevelNumPlacer", LevelNumPlacer.Get()});
    fields.push_back({"LevelNumGlyphtext", LevelNumGlyphtext.Get()});
    fields.push_back({"TipsPlacer", TipsPlacer.Get()});
    fields.push_back({"TipsText", TipsText.Get()});
    fields.push_back({"CloseBtnPlacer", CloseBtnPlacer.Get()});
    fields.push_back({"CloseBtnImage", CloseBtnImage.Get()});
    fields.push_back({"CloseBtnButton", CloseBtnButton.Get()});
    return fields;
}

void LevelUpUI::Describe(Engine::FieldBinder<LevelUpUI>& b) {
    // The base is registered before the nine members. A member added to the class has to be added
    // both here and in Fields to appear in both lists.
    b.Inherit<UI::Core::BaseUI>()
        .Field("BoardPlacer", &LevelUpUI::BoardPlacer)
        .Field("BoardAnimation", &LevelUpUI::BoardAnimation)
        .Field("LevelNumPlacer", &LevelUpUI::LevelNumPlacer)
        .Field("LevelNumGlyphtext", &LevelUpUI::LevelNumGlyphtext)
        .Field("TipsPlacer", &LevelUpUI::TipsPlacer)
        .Field("TipsText", &LevelUpUI::TipsText)
        .Field("CloseBtnPlacer", &LevelUpUI::CloseBtnPlacer)
        .Field("CloseBtnImage", &LevelUpUI::CloseBtnImage)
        .Field("CloseBtnButton", &LevelUpUI::CloseBtnButton);
}

}  // namespace UI
