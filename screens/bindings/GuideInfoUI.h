/*
 * Declares the references to one page's texts, images, animation and button, with the methods that
 * fill and publish them. Nothing guards access to the public members, so they should be read only
 * after the template or Create has set them.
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

// The widgets of GuideInfoPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class GuideInfoUI : public UI::Core::BaseUI {
public:
    // Each name joins a node name and a type suffix, as in Nodes: Okay with Btn gives OkayBtn, the
    // only button here, and OkayText with Text gives OkayTextText, the label below it.
    Engine::Ref<Engine::GameObject> FirstGo;
    Engine::Ref<Engine::RectTransform> FirstTrans;
    Engine::Ref<Engine::Text> FirstText;
    Engine::Ref<Engine::GameObject> SpikeGuideGo;
    Engine::Ref<Engine::RectTransform> SpikeGuideTrans;
    Engine::Ref<Engine::Image> SpikeGuideImg;
    Engine::Ref<Engine::Animation> SpikeGuideAnim;
    Engine::Ref<Engine::GameObject> MatchBlocksGo;
    Engine::Ref<Engine::RectTransform> MatchBlocksTrans;
    Engine::Ref<Engine::GameObject> SecondGo;
    Engine::Ref<Engine::RectTransform> SecondTrans;
    Engine::Ref<Engine::Text> SecondText;
    Engine::Ref<Engine::GameObject> ThirdGo;
    Engine::Ref<Engine::RectTransform> ThirdTrans;
    Engine::Ref<Engine::Text> ThirdText;
    Engine::Ref<Engine::GameObject> OkayGo;
    Engine::Ref<Engine::RectTransform> OkayTrans;
    Engine::Ref<Engine::Image> OkayImg;
    Engine::Ref<Engine::Button> OkayBtn;
    Engine::Ref<Engine::GameObject> OkayTextGo;
    Engine::Ref<Engine::RectTransform> OkayTextTrans;
    Engine::Ref<Engine::Text> OkayTextText;

    void Create() override;
    // Reflects the references at the time of the call, so a result kept from before Create can be
    // out of date.
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    static void Describe(Engine::FieldBinder<GuideInfoUI>& b);
};

}  // namespace UI
