#include "screens/pages/MessagePage.h"

#include "framework/util/LocaleExtension.h"
#include "screens/bindings/MessageUI.h"

namespace UI::Dialog {

void MessagePage::Init() { _ui = gameObject()->GetComponent<MessageUI>(); }

void MessagePage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    if (_ui->MessageTextText) _ui->MessageTextText->SetText(MessageOf(args));
    ReadActions(args);
    // Argument 3 (yes only) is not read: this dialog has no no-button.
    if (_ui->YesTextText) _ui->YesTextText->SetText(Utils::LocaleExtension::Translate(TextAt(args, 4)));
}

void MessagePage::AddEvent() { BindButtons(_ui->YesBtnButton.Get(), nullptr); }

// Only the page's own listener goes: the button's click sound stays for the next opening.
void MessagePage::RemoveEvent() { UnbindButtons(); }

}  // namespace UI::Dialog
