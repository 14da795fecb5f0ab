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

// The widgets of HelpPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class HelperUI : public UI::Core::BaseUI {
public:
    Engine::Ref<Engine::GameObject> MessageGo;
    Engine::Ref<Engine::RectTransform> MessageTrans;
    Engine::Ref<Engine::Text> MessageText;
    Engine::Ref<Engine::GameObject> picGo;
    Engine::Ref<Engine::RectTransform> picTrans;
    Engine::Ref<Engine::Image> picImg;
    Engine::Ref<Engine::GameObject> SpikeGuideGo;
    Engine::Ref<Engine::RectTransform> SpikeGuideTrans;
    Engine::Ref<Engine::Image> SpikeGuideImg;
    Engine::Ref<Engine::Animation> SpikeGuideAnim;
    Engine::Ref<Engine::GameObject> MatchBlocksGo;
    Engine::Ref<Engine::RectTransform> MatchBlocksTrans;
    Engine::Ref<Engine::Animation> MatchBlocksAnim;
    Engine::Ref<Engine::GameObject> GuideAniHolderGo;
    Engine::Ref<Engine::RectTransform> GuideAniHolderTrans;
    Engine::Ref<Engine::Animation> GuideAniHolderAnim;
    Engine::Ref<Engine::GameObject> BombGuideGo;
    Engine::Ref<Engine::RectTransform> BombGuideTrans;
    Engine::Ref<Engine::Animation> BombGuideAnim;
    Engine::Ref<Engine::GameObject> BestScoreGo;
    Engine::Ref<Engine::RectTransform> BestScoreTrans;
    Engine::Ref<Engine::GameObject> PlayScoreGo;
    Engine::Ref<Engine::RectTransform> PlayScoreTrans;
    Engine::Ref<Engine::Text> PlayScoreText;
    Engine::Ref<Engine::GameObject> TitleGo;
    Engine::Ref<Engine::RectTransform> TitleTrans;
    Engine::Ref<Engine::Text> TitleText;
    Engine::Ref<Engine::GameObject> EscGo;
    Engine::Ref<Engine::RectTransform> EscTrans;
    Engine::Ref<Engine::Image> EscImg;
    Engine::Ref<Engine::Button> EscBtn;
    Engine::Ref<Engine::GameObject> Guide1Go;
    Engine::Ref<Engine::RectTransform> Guide1Trans;
    Engine::Ref<Engine::Image> Guide1Img;
    Engine::Ref<Engine::GameObject>
        Guide1HelpBtn;  // the object of its HelpButtonView: that component is not in the build yet
    Engine::Ref<Engine::Button> Guide1Btn;
    Engine::Ref<Engine::GameObject> Guide2Go;
    Engine::Ref<Engine::RectTransform> Guide2Trans;
    Engine::Ref<Engine::Image> Guide2Img;
    Engine::Ref<Engine::GameObject>
        Guide2HelpBtn;  // the object of its HelpButtonView: that component is not in the build yet
    Engine::Ref<Engine::Button> Guide2Btn;
    Engine::Ref<Engine::GameObject> Guide3Go;
    Engine::Ref<Engine::RectTransform> Guide3Trans;
    Engine::Ref<Engine::Image> Guide3Img;
    Engine::Ref<Engine::GameObject>
        Guide3HelpBtn;  // the object of its HelpButtonView: that component is not in the build yet
    Engine::Ref<Engine::Button> Guide3Btn;
    Engine::Ref<Engine::GameObject> Guide4Go;
    Engine::Ref<Engine::RectTransform> Guide4Trans;
    Engine::Ref<Engine::Image> Guide4Img;
    Engine::Ref<Engine::GameObject>
        Guide4HelpBtn;  // the object of its HelpButtonView: that component is not in the build yet
    Engine::Ref<Engine::Button> Guide4Btn;
    Engine::Ref<Engine::GameObject> Guide5Go;
    Engine::Ref<Engine::RectTransform> Guide5Trans;
    Engine::Ref<Engine::Image> Guide5Img;
    Engine::Ref<Engine::GameObject>
        Guide5HelpBtn;  // the object of its HelpButtonView: that component is not in the build yet
    Engine::Ref<Engine::Button> Guide5Btn;

    void Create() override;
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    static void Describe(Engine::FieldBinder<HelperUI>& b);
};

}  // namespace UI
