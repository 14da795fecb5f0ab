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

// The widgets of GameShopPage; the template sets every reference.
class GameShopUI : public UI::Core::BaseUI {
public:
    Engine::Ref<Engine::GameObject> ContentGo;
    Engine::Ref<Engine::RectTransform> ContentTrans;
    Engine::Ref<Engine::Animation> ContentAnim;
    Engine::Ref<Engine::GameObject> EscBtnGo;
    Engine::Ref<Engine::RectTransform> EscBtnTrans;
    Engine::Ref<Engine::Image> EscBtnImg;
    Engine::Ref<Engine::Button> EscBtnBtn;
    Engine::Ref<Engine::GameObject> WatchAdViewUIGo;
    Engine::Ref<Engine::RectTransform> WatchAdViewUITrans;
    Engine::Ref<Engine::GameObject>
        WatchAdViewUIWatchAdView;  // the object of its WatchAdView: that component is not in the build yet
    Engine::Ref<Engine::GameObject> GiftPanelGo;
    Engine::Ref<Engine::RectTransform> GiftPanelTrans;
    Engine::Ref<Engine::GameObject>
        GiftPanelGiftView;  // the object of its GiftView: that component is not in the build yet
    Engine::Ref<Engine::GameObject> CoinPanelsGo;
    Engine::Ref<Engine::RectTransform> CoinPanelsTrans;
    Engine::Ref<Engine::Image> CoinPanelsImg;
    Engine::Ref<Engine::GameObject>
        CoinPanelsCoinViews;  // the object of its CoinViews: that component is not in the build yet
    Engine::Ref<Engine::GameObject> BlankAfterGo;
    Engine::Ref<Engine::RectTransform> BlankAfterTrans;
    Engine::Ref<Engine::GameObject> TitleGo;
    Engine::Ref<Engine::RectTransform> TitleTrans;
    Engine::Ref<Engine::Text> TitleText;

    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<GameShopUI>& b);
};

}  // namespace UI
