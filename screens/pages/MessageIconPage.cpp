/*
 * Fills one reusable message layout from positional arguments. Init has to come first: it finds
 * the bindings that Prepare, AddEvent and RemoveEvent go through and records the icon and the yes
 * button's place, which a Prepare may replace or move and the next one therefore sets again.
 */
#include "screens/pages/MessageIconPage.h"

#include "framework/resource/ResManager.h"
#include "screens/bindings/MessageIconUI.h"

namespace UI::Dialog {

void MessageIconPage::Init() {
    _ui = gameObject()->GetComponent<MessageIconUI>();
    // Kept here so that an opening without a sprite name falls back on the template's icon.
    if (_ui->Icon_Image) _oldSprite = _ui->Icon_Image->sprite();
    KeepYesPlace(_ui->Yes_Placer.Get());
}

void MessageIconPage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    if (_ui->Message_Text) _ui->Message_Text->SetText(MessageOf(args));
    ReadActions(args);
    const bool yesOnly = FlagAt(args, 3);
    LayoutYesNo(yesOnly, _ui->No_Button ? _ui->No_Button->gameObject() : nullptr, _ui->Yes_Placer.Get());
    // Both labels are written on each call, so an "OK" from a yes-only opening does not remain on
    // a later two-button one.
    if (_ui->YesText_Text) _ui->YesText_Text->SetText(yesOnly ? "OK" : "Yes");
    if (_ui->NoText_Text) _ui->NoText_Text->SetText("No");
    if (Engine::Image* icon = _ui->Icon_Image.Get()) {
        const std::string sprite = args.Count() >= 6 ? TextAt(args, 5) : std::string();
        if (!sprite.empty())
            Resource::ResManager::LoadCommonSprite(icon, sprite);
        else
            icon->SetSprite(_oldSprite);
    }
}

void MessageIconPage::AddEvent() { BindButtons(_ui->Yes_Button.Get(), _ui->No_Button.Get()); }

void MessageIconPage::RemoveEvent() { UnbindButtons(); }

}  // namespace UI::Dialog
