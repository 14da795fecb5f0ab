/*
 * Declares the typed widget references of a message panel with a text, an icon and a single Yes
 * button; there is no No button to wire up.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of MessagePage; the template sets every reference.
class MessageUI : public UI::Core::BaseUI {
public:
    Engine::Ref<Engine::RectTransform> MessageTextPlacer;
    // The prefix MessageText plus the component Text gives the doubled ending, as in YesTextText.
    Engine::Ref<Engine::Text> MessageTextText;
    Engine::Ref<Engine::RectTransform> YesBtnPlacer;
    Engine::Ref<Engine::Image> YesBtnImage;
    Engine::Ref<Engine::Button> YesBtnButton;
    Engine::Ref<Engine::RectTransform> YesTextPlacer;
    Engine::Ref<Engine::Text> YesTextText;
    Engine::Ref<Engine::RectTransform> IconPlacer;
    Engine::Ref<Engine::Image> IconImage;

    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<MessageUI>& b);
};

}  // namespace UI
