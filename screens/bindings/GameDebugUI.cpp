/*
 * Lists the debug screen's references by name and registers them by member pointer, with no path
 * lookup.
 */
#include "screens/bindings/GameDebugUI.h"

namespace UI {

std::vector<GameDebugUI::Field> GameDebugUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    // The index becomes part of the name, so two texts give "DebugTextView[0]" and
    // "DebugTextView[1]"; an empty vector adds nothing.
    for (size_t i = 0; i < DebugTextView.size(); ++i)
        fields.push_back({"DebugTextView[" + std::to_string(i) + "]", DebugTextView[i].Get()});
    fields.push_back({"DebugTotalText", DebugTotalText.Get()});
    fields.push_back({"FindHint", FindHint.Get()});
    fields.push_back({"PlayHintGoodJob", PlayHintGoodJob.Get()});
    return fields;
}

void GameDebugUI::Describe(Engine::FieldBinder<GameDebugUI>& b) {
    // DebugView is registered here but left out of Fields, and DebugTextView is registered as one
    // whole vector.
    b.Inherit<UI::Core::BaseUI>()
        .Field("DebugView", &GameDebugUI::DebugView)
        .Field("DebugTextView", &GameDebugUI::DebugTextView)
        .Field("DebugTotalText", &GameDebugUI::DebugTotalText)
        .Field("FindHint", &GameDebugUI::FindHint)
        .Field("PlayHintGoodJob", &GameDebugUI::PlayHintGoodJob);
}

}  // namespace UI
