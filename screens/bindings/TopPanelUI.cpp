/*
 * Connects the top panel's references to its scene nodes: the panel image, the shop, settings and
 * helper buttons, and a money group with coin and heart counters. Create resolves them by path
 * below Content/Notch/Panel, Fields reports the components found, and Describe lists all members
 * for the binder. Nodes keeps the same paths as a table, in the order of Create, and has to be
 * changed along with it.
 */
#include "screens/bindings/TopPanelUI.h"

namespace UI {

// Built on first use and shared by all callers as a const reference, so no caller can change it
// for another.
const std::vector<UI::Core::BindingNode>& TopPanelUI::Nodes() {
    // The prefix and each suffix make a member name, so Money with Go, Trans and Canvas stands for
    // MoneyGo, MoneyTrans and MoneyCanvas.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Panel", "Content/Notch/Panel", {"Go", "Trans", "Img"}},
        {"Shop", "Content/Notch/Panel/Shop", {"Go", "Trans", "Img", "Btn"}},
        {"Settings", "Content/Notch/Panel/Settings", {"Go", "Trans", "Img", "Btn"}},
        {"Helper", "Content/Notch/Panel/Helper", {"Go", "Trans", "Img", "Btn"}},
        {"Money", "Content/Notch/Panel/Money", {"Go", "Trans", "Canvas"}},
        {"Coin", "Content/Notch/Panel/Money/Coin", {"Go", "Trans", "Btn"}},
        {"CoinIcon", "Content/Notch/Panel/Money/Coin/CoinIcon", {"Go", "Trans", "Img"}},
        {"CoinNum", "Content/Notch/Panel/Money/Coin/CoinNum", {"Go", "Trans", "Text"}},
        {"Heart", "Content/Notch/Panel/Money/Heart", {"Go", "Trans", "Btn"}},
        {"HeartNum", "Content/Notch/Panel/Money/Heart/HeartNum", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

// After the base Create, binds ten nodes. All their paths run through Content/Notch/Panel, so
// renaming any of these three levels means changing every call here and every row in Nodes.
void TopPanelUI::Create() {
    BaseUI::Create();
    Bind("Content/Notch/Panel", PanelGo, PanelTrans, PanelImg);
    Bind("Content/Notch/Panel/Shop", ShopGo, ShopTrans, ShopImg, ShopBtn);
    Bind("Content/Notch/Panel/Settings", SettingsGo, SettingsTrans, SettingsImg, SettingsBtn);
    Bind("Content/Notch/Panel/Helper", HelperGo, HelperTrans, HelperImg, HelperBtn);
    // Money is the one node here with a Canvas reference. Both counters are its children, so they
    // lie under that canvas.
    Bind("Content/Notch/Panel/Money", MoneyGo, MoneyTrans, MoneyCanvas);
    // Coin has a button but no image reference; the picture is on its child CoinIcon and the
    // amount on CoinNum.
    Bind("Content/Notch/Panel/Money/Coin", CoinGo, CoinTrans, CoinBtn);
    Bind("Content/Notch/Panel/Money/Coin/CoinIcon", CoinIconGo, CoinIconTrans, CoinIconImg);
    Bind("Content/Notch/Panel/Money/Coin/CoinNum", CoinNumGo, CoinNumTrans, CoinNumText);
    // Built like Coin but with no icon reference: only the button and the number can be reached
    // from code.
    Bind("Content/Notch/Panel/Money/Heart", HeartGo, HeartTrans, HeartBtn);
    Bind("Content/Notch/Panel/Money/Heart/HeartNum", HeartNumGo, HeartNumTrans, HeartNumText);
}

// Adds 23 entries after the base ones: three for each of the three panel buttons and two for each
// of the other seven nodes. Go references are left out, and an unset component still has its
// entry.
std::vector<TopPanelUI::Field> TopPanelUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"PanelTrans", PanelTrans.Get()});
    fields.push_back({"PanelImg", PanelImg.Get()});
    fields.push_back({"ShopTrans", ShopTrans.Get()});
    fields.push_back({"ShopImg", ShopImg.Get()});
    fields.push_back({"ShopBtn", ShopBtn.Get()});
    fields.push_back({"SettingsTrans", SettingsTrans.Get()});
    fields.push_back({"SettingsImg", SettingsImg.Get()});
    fields.push_back({"SettingsBtn", SettingsBtn.Get()});
    fields.push_back({"HelperTrans", HelperTrans.Get()});
    fields.push_back({"HelperImg", HelperImg.Get()});
    fields.push_back({"HelperBtn", HelperBtn.Get()});
    fields.push_back({"MoneyTrans", MoneyTrans.Get()});
    // The canvas is reported like any other component, under the member's own name.
    fields.push_back({"MoneyCanvas", MoneyCanvas.Get()});
    fields.push_back({"CoinTrans", CoinTrans.Get()});
    fields.push_back({"CoinBtn", CoinBtn.Get()});
    fields.push_back({"CoinIconTrans", CoinIconTrans.Get()});
    fields.push_back({"CoinIconImg", CoinIconImg.Get()});
    fields.push_back({"CoinNumTrans", CoinNumTrans.Get()});
    fields.push_back({"CoinNumText", CoinNumText.Get()});
    fields.push_back({"HeartTrans", HeartTrans.Get()});
    fields.push_back({"HeartBtn", HeartBtn.Get()});
    fields.push_back({"HeartNumTrans", HeartNumTrans.Get()});
    fields.push_back({"HeartNumText", HeartNumText.Get()});
    return fields;
}

// Binds 33 members: the 23 components and transforms from Fields plus ten Go references. A new
// member needs a line here to be known to the binder, even if Create and Fields already handle it.
void TopPanelUI::Describe(Engine::FieldBinder<TopPanelUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("PanelGo", &TopPanelUI::PanelGo)
        .Field("PanelTrans", &TopPanelUI::PanelTrans)
        .Field("PanelImg", &TopPanelUI::PanelImg)
        .Field("ShopGo", &TopPanelUI::ShopGo)
        .Field("ShopTrans", &TopPanelUI::ShopTrans)
        .Field("ShopImg", &TopPanelUI::ShopImg)
        .Field("ShopBtn", &TopPanelUI::ShopBtn)
        .Field("SettingsGo", &TopPanelUI::SettingsGo)
        .Field("SettingsTrans", &TopPanelUI::SettingsTrans)
        .Field("SettingsImg", &TopPanelUI::SettingsImg)
        .Field("SettingsBtn", &TopPanelUI::SettingsBtn)
        .Field("HelperGo", &TopPanelUI::HelperGo)
        .Field("HelperTrans", &TopPanelUI::HelperTrans)
        .Field("HelperImg", &TopPanelUI::HelperImg)
        .Field("HelperBtn", &TopPanelUI::HelperBtn)
        .Field("MoneyGo", &TopPanelUI::MoneyGo)
        .Field("MoneyTrans", &TopPanelUI::MoneyTrans)
        .Field("MoneyCanvas", &TopPanelUI::MoneyCanvas)
        .Field("CoinGo", &TopPanelUI::CoinGo)
        .Field("CoinTrans", &TopPanelUI::CoinTrans)
        .Field("CoinBtn", &TopPanelUI::CoinBtn)
        .Field("CoinIconGo", &TopPanelUI::CoinIconGo)
        .Field("CoinIconTrans", &TopPanelUI::CoinIconTrans)
        .Field("CoinIconImg", &TopPanelUI::CoinIconImg)
        .Field("CoinNumGo", &TopPanelUI::CoinNumGo)
        .Field("CoinNumTrans", &TopPanelUI::CoinNumTrans)
        .Field("CoinNumText", &TopPanelUI::CoinNumText)
        .Field("HeartGo", &TopPanelUI::HeartGo)
        .Field("HeartTrans", &TopPanelUI::HeartTrans)
        .Field("HeartBtn", &TopPanelUI::HeartBtn)
        .Field("HeartNumGo", &TopPanelUI::HeartNumGo)
        .Field("HeartNumTrans", &TopPanelUI::HeartNumTrans)
        .Field("HeartNumText", &TopPanelUI::HeartNumText);
}

}  // namespace UI
