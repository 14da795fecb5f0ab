/*
 * Rewrites a question dialog from up to seven arguments per opening. Init captures the template's
 * icon and the yes button's place before Prepare can alter either; the base class supplies the
 * argument readers, the layout and the button binding.
 */
#include "screens/pages/QuestionMessagePage.h"

#include "framework/resource/ResManager.h"
#include "framework/util/LocaleExtension.h"
#include "screens/bindings/QuestionMessageUI.h"

namespace UI::Dialog {

void QuestionMessagePage::Init() {
    _ui = gameObject()->GetComponent<QuestionMessageUI>();
    if (_ui->IconImage) _oldSprite = _ui->IconImage->sprite();
    KeepYesPlace(_ui->YesPlacer.Get());
}

void QuestionMessagePage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    if (_ui->DocText) _ui->DocText->SetText(MessageOf(args));
    ReadActions(args);
    LayoutYesNo(FlagAt(args, 3), _ui->NoButton ? _ui->NoButton->gameObject() : nullptr, _ui->YesPlacer.Get());
    if (Engine::Image* icon = _ui->IconImage.Get()) {
        const std::string sprite = TextAt(args, 4);
        if (!sprite.empty())
            Resource::ResManager::LoadCommonSprite(icon, sprite);
        else
            icon->SetSprite(_oldSprite);
    }
    // An absent key reads as empty too, so a call with four arguments, [text, yes, no, true],
    // changes neither label and goes back to the template's icon.
    const std::string yesKey = TextAt(args, 5);
    if (!yesKey.empty() && _ui->YesTextText) _ui->YesTextText->SetText(Utils::LocaleExtension::Translate(yesKey));
    const std::string noKey = TextAt(args, 6);
    if (!noKey.empty() && _ui->NoTextText) _ui->NoTextText->SetText(Utils::LocaleExtension::Translate(noKey));
}

void QuestionMessagePage::AddEvent() { BindButtons(_ui->YesButton.Get(), _ui->NoButton.Get()); }

void QuestionMessagePage::RemoveEvent() { UnbindButtons(); }

}  // namespace UI::Dialog
