/*
 * Declares the typed widget references of a message panel with an animation, a text, a No and a
 * Yes button and a picture. The class does not override Create, so it adds no path lookup of its
 * own.
 */
#pragma once

#include "engine/anim/Animation.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of MessageAnimationPage; the template sets every reference.
class MessageAnimationUI : public UI::Core::BaseUI {
public:
    // A Placer member refers to the RectTransform of a widget; the members after it with the same
    // prefix refer to its other components.
    Engine::Ref<Engine::RectTransform> PanelPlacer;
    Engine::Ref<Engine::Animation> PanelAnimation;
    Engine::Ref<Engine::RectTransform> MessagePlacer;
    Engine::Ref<Engine::Text> MessageText;
    Engine::Ref<Engine::RectTransform> NoPlacer;
    Engine::Ref<Engine::Image> NoImage;
    Engine::Ref<Engine::Button> NoButton;
    Engine::Ref<Engine::RectTransform> NoTextPlacer;
    // Text on the No button has its own Placer and Text, apart from the button's.
    Engine::Ref<Engine::Text> NoTextText;
    Engine::Ref<Engine::RectTransform> YesPlacer;
    Engine::Ref<Engine::Image> YesImage;
    Engine::Ref<Engine::Button> YesButton;
    Engine::Ref<Engine::RectTransform> YesTextPlacer;
    Engine::Ref<Engine::Text> YesTextText;
    Engine::Ref<Engine::RectTransform> picPlacer;
    Engine::Ref<Engine::Image> picImage;

    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<MessageAnimationUI>& b);
};

}  // namespace UI
