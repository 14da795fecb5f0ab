/*
 * Declares the typed widget references of a message panel that has an icon, several layered images
 * and a pair of Yes and No buttons. Fields and Describe expose the same members by name, and
 * Create is not overridden.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of MessageIconPage; the template sets every reference.
class MessageIconUI : public UI::Core::BaseUI {
public:
    // The prefix before the underscore names the widget and the part after it names the component:
    // Placer for a RectTransform, otherwise Image, Text or Button.
    Engine::Ref<Engine::RectTransform> MessageIconUI_Placer;
    Engine::Ref<Engine::Image> MessageIconUI_Image;
    Engine::Ref<Engine::RectTransform> Panel_Placer;
    Engine::Ref<Engine::RectTransform> mask_Placer;
    Engine::Ref<Engine::Image> mask_Image;
    Engine::Ref<Engine::RectTransform> wood_Placer;
    Engine::Ref<Engine::Image> wood_Image;
    Engine::Ref<Engine::RectTransform> border_Placer;
    Engine::Ref<Engine::Image> border_Image;
    // No Image goes with this one, so code can reach its RectTransform but has no picture to
    // change here.
    Engine::Ref<Engine::RectTransform> ground_Placer;
    Engine::Ref<Engine::RectTransform> green_Placer;
    Engine::Ref<Engine::Image> green_Image;
    Engine::Ref<Engine::RectTransform> shadow_Placer;
    Engine::Ref<Engine::Image> shadow_Image;
    Engine::Ref<Engine::RectTransform> block_Placer;
    Engine::Ref<Engine::Image> block_Image;
    Engine::Ref<Engine::RectTransform> Message_Placer;
    Engine::Ref<Engine::Text> Message_Text;
    Engine::Ref<Engine::RectTransform> Icon_Placer;
    Engine::Ref<Engine::Image> Icon_Image;
    // A RectTransform of its own for the button group, separate from Yes_Placer and No_Placer.
    Engine::Ref<Engine::RectTransform> ButtonGroup_Placer;
    Engine::Ref<Engine::RectTransform> Yes_Placer;
    Engine::Ref<Engine::Image> Yes_Image;
    Engine::Ref<Engine::Button> Yes_Button;
    Engine::Ref<Engine::RectTransform> YesText_Placer;
    Engine::Ref<Engine::Text> YesText_Text;
    Engine::Ref<Engine::RectTransform> No_Placer;
    Engine::Ref<Engine::Image> No_Image;
    Engine::Ref<Engine::Button> No_Button;
    Engine::Ref<Engine::RectTransform> NoText_Placer;
    Engine::Ref<Engine::Text> NoText_Text;

    // Builds a new list on each call, so a caller that needs it often can keep the result.
    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<MessageIconUI>& b);
};

}  // namespace UI
