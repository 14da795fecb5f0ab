/*
 * Declares the references a page uses to reach the nine nodes of a dialog with a title, an icon, a
 * number, a description and three buttons. The class declares no Create of its own, so it adds no
 * lookup by child path and depends on the references being filled from outside.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of PropsBuyPage; the template sets every reference.
class PropsBuyUI : public UI::Core::BaseUI {
public:
    // Nodes that show text or a picture have three references: object, rect transform and
    // component. The button nodes Esc, Yes and WatchAd have four, as each carries both an Image
    // and a Button.
    Engine::Ref<Engine::GameObject> TitleGo;
    Engine::Ref<Engine::RectTransform> TitleTrans;
    Engine::Ref<Engine::Text> TitleText;
    Engine::Ref<Engine::GameObject> IconGo;
    Engine::Ref<Engine::RectTransform> IconTrans;
    Engine::Ref<Engine::Image> IconImg;
    Engine::Ref<Engine::GameObject> NumGo;
    Engine::Ref<Engine::RectTransform> NumTrans;
    Engine::Ref<Engine::Text> NumText;
    Engine::Ref<Engine::GameObject> DocGo;
    Engine::Ref<Engine::RectTransform> DocTrans;
    Engine::Ref<Engine::Text> DocText;
    Engine::Ref<Engine::GameObject> EscGo;
    Engine::Ref<Engine::RectTransform> EscTrans;
    Engine::Ref<Engine::Image> EscImg;
    Engine::Ref<Engine::Button> EscBtn;
    Engine::Ref<Engine::GameObject> YesGo;
    Engine::Ref<Engine::RectTransform> YesTrans;
    Engine::Ref<Engine::Image> YesImg;
    Engine::Ref<Engine::Button> YesBtn;
    // The caption of the Yes button is a node of its own.
    Engine::Ref<Engine::GameObject> YesTextGo;
    Engine::Ref<Engine::RectTransform> YesTextTrans;
    Engine::Ref<Engine::Text> YesTextText;
    Engine::Ref<Engine::GameObject> WatchAdGo;
    Engine::Ref<Engine::RectTransform> WatchAdTrans;
    Engine::Ref<Engine::Image> WatchAdImg;
    Engine::Ref<Engine::Button> WatchAdBtn;
    Engine::Ref<Engine::GameObject> AdTextGo;
    Engine::Ref<Engine::RectTransform> AdTextTrans;
    Engine::Ref<Engine::Text> AdTextText;

    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<PropsBuyUI>& b);
};

}  // namespace UI
