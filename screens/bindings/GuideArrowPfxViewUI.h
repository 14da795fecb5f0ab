#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/core/BaseUI.h"

namespace Gen::NodeViewUI {

// The widgets of the tutorial arrow effect view (no page uses it). The template sets every reference.
class GuideArrowPfxViewUI : public UI::Core::BaseUI {
public:
    Engine::Ref<Engine::RectTransform> GuideArrowPfx_Placer;
    Engine::Ref<Engine::Image> GuideArrowPfx_Image;
    Engine::Ref<Engine::RectTransform> Image_Placer;
    Engine::Ref<Engine::Image> Image_Image;
    Engine::Ref<Engine::RectTransform> Image1_Placer;
    Engine::Ref<Engine::Image> Image1_Image;

    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<GuideArrowPfxViewUI>& b);
};

}  // namespace Gen::NodeViewUI
