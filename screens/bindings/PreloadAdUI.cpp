/*
 * Adds no widgets: both the field list and the binder description are just those of BaseUI.
 */
#include "screens/bindings/PreloadAdUI.h"

namespace UI {

std::vector<PreloadAdUI::Field> PreloadAdUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    return fields;
}

void PreloadAdUI::Describe(Engine::FieldBinder<PreloadAdUI>& b) { b.Inherit<UI::Core::BaseUI>(); }

}  // namespace UI
