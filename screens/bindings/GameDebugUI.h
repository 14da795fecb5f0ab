/*
 * Holds the debug screen's references, with no Create or Nodes of its own, so creation is the base
 * class's.
 */
#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of GameDebugPage; the template sets every reference.
class GameDebugUI : public UI::Core::BaseUI {
public:
    Engine::Ref<Engine::GameObject> DebugView;
    // The length is not fixed here, and Fields follows whatever size the vector has.
    std::vector<Engine::Ref<Engine::Text>> DebugTextView;
    Engine::Ref<Engine::Text> DebugTotalText;
    Engine::Ref<Engine::Button> FindHint;
    Engine::Ref<Engine::Text> PlayHintGoodJob;

    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<GameDebugUI>& b);
};

}  // namespace UI
