/*
 * Declares the references a page uses to reach the icon, the text and the two captioned buttons of
 * a question dialog.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of QuestionMessagePage; the template sets every reference.
class QuestionMessageUI : public UI::Core::BaseUI {
public:
    // The Placer suffix is used for rect transforms here, and the component names are written out
    // in full, as in IconImage.
    Engine::Ref<Engine::RectTransform> IconPlacer;
    Engine::Ref<Engine::Image> IconImage;
    Engine::Ref<Engine::RectTransform> DocPlacer;
    Engine::Ref<Engine::Text> DocText;
    Engine::Ref<Engine::RectTransform> YesPlacer;
    Engine::Ref<Engine::Image> YesImage;
    Engine::Ref<Engine::Button> YesButton;
    // The caption is a separate node from its button, so it has its own rect transform.
    Engine::Ref<Engine::RectTransform> YesTextPlacer;
    Engine::Ref<Engine::Text> YesTextText;
    Engine::Ref<Engine::RectTransform> NoPlacer;
    Engine::Ref<Engine::Image> NoImage;
    Engine::Ref<Engine::Button> NoButton;
    Engine::Ref<Engine::RectTransform> NoTextPlacer;
    Engine::Ref<Engine::Text> NoTextText;

    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<QuestionMessageUI>& b);
};

}  // namespace UI
