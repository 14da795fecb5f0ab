/*
 * Makes the references of PropsBuyUI available by name in two forms. Fields returns the component
 * pointers that one live instance holds, while Describe registers the members themselves with a
 * binder and needs no instance. Both start from the entries of BaseUI and use the member's name as
 * the key, so a widget added to the class needs an entry in each.
 */
#include "screens/bindings/PropsBuyUI.h"

namespace UI {

// Reads the pointers at the moment of the call, so a list kept while the references change still
// shows the old ones. The nine Go references are left out, which leaves 21 of the 30 members. An
// unset reference is not skipped; its entry stays in the list.
std::vector<PropsBuyUI::Field> PropsBuyUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"TitleTrans", TitleTrans.Get()});
    fields.push_back({"TitleText", TitleText.Get()});
    fields.push_back({"IconTrans", IconTrans.Get()});
    fields.push_back({"IconImg", IconImg.Get()});
    fields.push_back({"NumTrans", NumTrans.Get()});
    fields.push_back({"NumText", NumText.Get()});
    fields.push_back({"DocTrans", DocTrans.Get()});
    fields.push_back({"DocText", DocText.Get()});
    fields.push_back({"EscTrans", EscTrans.Get()});
    fields.push_back({"EscImg", EscImg.Get()});
    fields.push_back({"EscBtn", EscBtn.Get()});
    fields.push_back({"YesTrans", YesTrans.Get()});
    fields.push_back({"YesImg", YesImg.Get()});
    fields.push_back({"YesBtn", YesBtn.Get()});
    fields.push_back({"YesTextTrans", YesTextTrans.Get()});
    fields.push_back({"YesTextText", YesTextText.Get()});
    fields.push_back({"WatchAdTrans", WatchAdTrans.Get()});
    fields.push_back({"WatchAdImg", WatchAdImg.Get()});
    fields.push_back({"WatchAdBtn", WatchAdBtn.Get()});
    fields.push_back({"AdTextTrans", AdTextTrans.Get()});
    fields.push_back({"AdTextText", AdTextText.Get()});
    return fields;
}

// The compiler checks that each member pointer exists, but not that it matches the string beside
// it, so a renamed member needs its string changed by hand.
void PropsBuyUI::Describe(Engine::FieldBinder<PropsBuyUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("TitleGo", &PropsBuyUI::TitleGo)
        .Field("TitleTrans", &PropsBuyUI::TitleTrans)
        .Field("TitleText", &PropsBuyUI::TitleText)
        .Field("IconGo", &PropsBuyUI::IconGo)
        .Field("IconTrans", &PropsBuyUI::IconTrans)
        .Field("IconImg", &PropsBuyUI::IconImg)
        .Field("NumGo", &PropsBuyUI::NumGo)
        .Field("NumTrans", &PropsBuyUI::NumTrans)
        .Field("NumText", &PropsBuyUI::NumText)
        .Field("DocGo", &PropsBuyUI::DocGo)
        .Field("DocTrans", &PropsBuyUI::DocTrans)
        .Field("DocText", &PropsBuyUI::DocText)
        .Field("EscGo", &PropsBuyUI::EscGo)
        .Field("EscTrans", &PropsBuyUI::EscTrans)
        .Field("EscImg", &PropsBuyUI::EscImg)
        .Field("EscBtn", &PropsBuyUI::EscBtn)
        .Field("YesGo", &PropsBuyUI::YesGo)
        .Field("YesTrans", &PropsBuyUI::YesTrans)
        .Field("YesImg", &PropsBuyUI::YesImg)
        .Field("YesBtn", &PropsBuyUI::YesBtn)
        .Field("YesTextGo", &PropsBuyUI::YesTextGo)
        .Field("YesTextTrans", &PropsBuyUI::YesTextTrans)
        .Field("YesTextText", &PropsBuyUI::YesTextText)
        .Field("WatchAdGo", &PropsBuyUI::WatchAdGo)
        .Field("WatchAdTrans", &PropsBuyUI::WatchAdTrans)
        .Field("WatchAdImg", &PropsBuyUI::WatchAdImg)
        .Field("WatchAdBtn", &PropsBuyUI::WatchAdBtn)
        .Field("AdTextGo", &PropsBuyUI::AdTextGo)
        .Field("AdTextTrans", &PropsBuyUI::AdTextTrans)
        .Field("AdTextText", &PropsBuyUI::AdTextText);
}

}  // namespace UI
