#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of RateUsPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class RateUsUI : public UI::Core::BaseUI {
public:
    Engine::Ref<Engine::GameObject> TitleGo;
    Engine::Ref<Engine::RectTransform> TitleTrans;
    Engine::Ref<Engine::Text> TitleText;
    Engine::Ref<Engine::GameObject> DescGo;
    Engine::Ref<Engine::RectTransform> DescTrans;
    Engine::Ref<Engine::Text> DescText;
    Engine::Ref<Engine::GameObject> CloseBtnGo;
    Engine::Ref<Engine::RectTransform> CloseBtnTrans;
    Engine::Ref<Engine::Image> CloseBtnImg;
    Engine::Ref<Engine::Button> CloseBtnBtn;
    Engine::Ref<Engine::GameObject> RateStarGo;
    Engine::Ref<Engine::RectTransform> RateStarTrans;
    Engine::Ref<Engine::Image> RateStarImg;
    Engine::Ref<Engine::Button> RateStarBtn;
    Engine::Ref<Engine::GameObject>
        RateStarRateStar;  // the object of its RateStar: that component is not in the build yet
    Engine::Ref<Engine::GameObject> RateStar1Go;
    Engine::Ref<Engine::RectTransform> RateStar1Trans;
    Engine::Ref<Engine::Image> RateStar1Img;
    Engine::Ref<Engine::Button> RateStar1Btn;
    Engine::Ref<Engine::GameObject>
        RateStar1RateStar;  // the object of its RateStar: that component is not in the build yet
    Engine::Ref<Engine::GameObject> RateStar2Go;
    Engine::Ref<Engine::RectTransform> RateStar2Trans;
    Engine::Ref<Engine::Image> RateStar2Img;
    Engine::Ref<Engine::Button> RateStar2Btn;
    Engine::Ref<Engine::GameObject>
        RateStar2RateStar;  // the object of its RateStar: that component is not in the build yet
    Engine::Ref<Engine::GameObject> RateStar3Go;
    Engine::Ref<Engine::RectTransform> RateStar3Trans;
    Engine::Ref<Engine::Image> RateStar3Img;
    Engine::Ref<Engine::Button> RateStar3Btn;
    Engine::Ref<Engine::GameObject>
        RateStar3RateStar;  // the object of its RateStar: that component is not in the build yet
    Engine::Ref<Engine::GameObject> RateStar4Go;
    Engine::Ref<Engine::RectTransform> RateStar4Trans;
    Engine::Ref<Engine::Image> RateStar4Img;
    Engine::Ref<Engine::Button> RateStar4Btn;
    Engine::Ref<Engine::GameObject>
        RateStar4RateStar;  // the object of its RateStar: that component is not in the build yet
    Engine::Ref<Engine::GameObject> TipGo;
    Engine::Ref<Engine::RectTransform> TipTrans;
    Engine::Ref<Engine::Text> TipText;

    void Create() override;
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    static void Describe(Engine::FieldBinder<RateUsUI>& b);
};

}  // namespace UI
