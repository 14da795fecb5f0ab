#pragma once

#include "engine/scene/Ref.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The binding of the GamePfxPage page: no widgets of its own beyond the base four.
class GamePfxUI : public UI::Core::BaseUI {
public:
    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<GamePfxUI>& b);
};

}  // namespace UI
