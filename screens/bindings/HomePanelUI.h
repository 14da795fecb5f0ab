/*
 * Holds the typed references to the home panel's widgets and declares the two ways of listing them
 * by name.
 */
#pragma once

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of HomePanelPage; the template sets every reference.
class HomePanelUI : public UI::Core::BaseUI {
public:
    // The suffix tells the type: Go is the object, Trans its RectTransform, and Anim, Text, Img
    // and Btn are components.
    Engine::Ref<Engine::GameObject> PanelGo;
    Engine::Ref<Engine::RectTransform> PanelTrans;
    Engine::Ref<Engine::Animation> PanelAnim;
    Engine::Ref<Engine::GameObject> PlayScoreGo;
    Engine::Ref<Engine::RectTransform> PlayScoreTrans;
    Engine::Ref<Engine::Text> PlayScoreText;
    Engine::Ref<Engine::GameObject> PlayGo;
    Engine::Ref<Engine::RectTransform> PlayTrans;
    Engine::Ref<Engine::Image> PlayImg;
    Engine::Ref<Engine::Button> PlayBtn;
    Engine::Ref<Engine::GameObject> PlayTitleGo;
    Engine::Ref<Engine::RectTransform> PlayTitleTrans;
    Engine::Ref<Engine::Text> PlayTitleText;

    // Create is not overridden, so unlike HelperUI this class adds no lookup by path that could
    // fill a reference left unset.
    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<HomePanelUI>& b);
};

}  // namespace UI
