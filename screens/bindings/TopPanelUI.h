/*
 * Gathers references to the widgets of a panel with shop, settings, helper, coin and heart parts,
 * so that page code reaches them without searching the object tree. The fields go in groups by
 * name prefix, each beginning with a GameObject and a RectTransform and followed by the other
 * components used from it. AbstractUIManager::CreatePage checks the binding before it creates the
 * page component that uses it.
 */
#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of TopPanelPage. The template sets every reference; outside static mode Create finds them by
// their child paths.
class TopPanelUI : public UI::Core::BaseUI {
public:
    Engine::Ref<Engine::GameObject> PanelGo;
    Engine::Ref<Engine::RectTransform> PanelTrans;
    Engine::Ref<Engine::Image> PanelImg;
    Engine::Ref<Engine::GameObject> ShopGo;
    Engine::Ref<Engine::RectTransform> ShopTrans;
    Engine::Ref<Engine::Image> ShopImg;
    Engine::Ref<Engine::Button> ShopBtn;
    Engine::Ref<Engine::GameObject> SettingsGo;
    Engine::Ref<Engine::RectTransform> SettingsTrans;
    Engine::Ref<Engine::Image> SettingsImg;
    Engine::Ref<Engine::Button> SettingsBtn;
    Engine::Ref<Engine::GameObject> HelperGo;
    Engine::Ref<Engine::RectTransform> HelperTrans;
    Engine::Ref<Engine::Image> HelperImg;
    Engine::Ref<Engine::Button> HelperBtn;
    Engine::Ref<Engine::GameObject> MoneyGo;
    Engine::Ref<Engine::RectTransform> MoneyTrans;
    // A canvas within the panel, apart from the binding's own Canvas: BasePage::SetOrder and
    // SetVisible do not touch it.
    Engine::Ref<Engine::Canvas> MoneyCanvas;
    Engine::Ref<Engine::GameObject> CoinGo;
    Engine::Ref<Engine::RectTransform> CoinTrans;
    Engine::Ref<Engine::Button> CoinBtn;
    Engine::Ref<Engine::GameObject> CoinIconGo;
    Engine::Ref<Engine::RectTransform> CoinIconTrans;
    Engine::Ref<Engine::Image> CoinIconImg;
    Engine::Ref<Engine::GameObject> CoinNumGo;
    Engine::Ref<Engine::RectTransform> CoinNumTrans;
    Engine::Ref<Engine::Text> CoinNumText;
    Engine::Ref<Engine::GameObject> HeartGo;
    Engine::Ref<Engine::RectTransform> HeartTrans;
    Engine::Ref<Engine::Button> HeartBtn;
    Engine::Ref<Engine::GameObject> HeartNumGo;
    Engine::Ref<Engine::RectTransform> HeartNumTrans;
    Engine::Ref<Engine::Text> HeartNumText;

    // CreatePage calls this straight after adding the binding and before BasePage::OnCreate, so
    // the references are in place when the page's Init runs.
    void Create() override;
    std::vector<Field> Fields() const override;
    // The nodes Create resolves, in its order.
    static const std::vector<UI::Core::BindingNode>& Nodes();
    static void Describe(Engine::FieldBinder<TopPanelUI>& b);
};

}  // namespace UI
