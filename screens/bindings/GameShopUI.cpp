/*
 * Lists and registers the references of a page whose widgets are set by the template alone. There
 * is no Create override and no path table here, so the names registered in Describe are the only
 * link this class offers between its members and their source. Fields then reads whatever those
 * members hold when it is called.
 */
#include "screens/bindings/GameShopUI.h"

namespace UI {

// Of the 22 references declared, 12 are listed. The six Go members are left out, and so are
// WatchAdViewUIWatchAdView, GiftPanelGiftView and CoinPanelsCoinViews, which are also object
// references despite their names.
std::vector<GameShopUI::Field> GameShopUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"ContentTrans", ContentTrans.Get()});
    fields.push_back({"ContentAnim", ContentAnim.Get()});
    fields.push_back({"EscBtnTrans", EscBtnTrans.Get()});
    fields.push_back({"EscBtnImg", EscBtnImg.Get()});
    fields.push_back({"EscBtnBtn", EscBtnBtn.Get()});
    fields.push_back({"WatchAdViewUITrans", WatchAdViewUITrans.Get()});
    fields.push_back({"GiftPanelTrans", GiftPanelTrans.Get()});
    fields.push_back({"CoinPanelsTrans", CoinPanelsTrans.Get()});
    fields.push_back({"CoinPanelsImg", CoinPanelsImg.Get()});
    fields.push_back({"BlankAfterTrans", BlankAfterTrans.Get()});
    fields.push_back({"TitleTrans", TitleTrans.Get()});
    fields.push_back({"TitleText", TitleText.Get()});
    return fields;
}

// All 22 members are registered, including the object references Fields leaves out. A member
// missing from this chain would not be known to the binder by name, and this class has no path
// lookup of its own to fill it.
void GameShopUI::Describe(Engine::FieldBinder<GameShopUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("ContentGo", &GameShopUI::ContentGo)
        .Field("ContentTrans", &GameShopUI::ContentTrans)
        .Field("ContentAnim", &GameShopUI::ContentAnim)
        .Field("EscBtnGo", &GameShopUI::EscBtnGo)
        .Field("EscBtnTrans", &GameShopUI::EscBtnTrans)
        .Field("EscBtnImg", &GameShopUI::EscBtnImg)
        .Field("EscBtnBtn", &GameShopUI::EscBtnBtn)
        .Field("WatchAdViewUIGo", &GameShopUI::WatchAdViewUIGo)
        .Field("WatchAdViewUITrans", &GameShopUI::WatchAdViewUITrans)
        .Field("WatchAdViewUIWatchAdView", &GameShopUI::WatchAdViewUIWatchAdView)
        .Field("GiftPanelGo", &GameShopUI::GiftPanelGo)
        .Field("GiftPanelTrans", &GameShopUI::GiftPanelTrans)
        .Field("GiftPanelGiftView", &GameShopUI::GiftPanelGiftView)
        .Field("CoinPanelsGo", &GameShopUI::CoinPanelsGo)
        .Field("CoinPanelsTrans", &GameShopUI::CoinPanelsTrans)
        .Field("CoinPanelsImg", &GameShopUI::CoinPanelsImg)
        .Field("CoinPanelsCoinViews", &GameShopUI::CoinPanelsCoinViews)
        .Field("BlankAfterGo", &GameShopUI::BlankAfterGo)
        .Field("BlankAfterTrans", &GameShopUI::BlankAfterTrans)
        .Field("TitleGo", &GameShopUI::TitleGo)
        .Field("TitleTrans", &GameShopUI::TitleTrans)
        .Field("TitleText", &GameShopUI::TitleText);
}

}  // namespace UI
