/*
 * Returns the base binding's field list unchanged and registers only what BaseUI already
 * describes.
 */
#include "screens/bindings/GamePfxUI.h"

namespace UI {

std::vector<GamePfxUI::Field> GamePfxUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    return fields;
}

void GamePfxUI::Describe(Engine::FieldBinder<GamePfxUI>& b) { b.Inherit<UI::Core::BaseUI>(); }

}  // namespace UI
