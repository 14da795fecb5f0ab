/*
 * Holds what yes/no message dialogs share: reading typed arguments, wiring the two buttons,
 * placing them, and running the chosen action before asking UIManager to close the page.
 * ReadActions supplies the callbacks that the click handlers later run, and KeepYesPlace must come
 * before LayoutYesNo, which restores the place it recorded.
 */
#include "screens/pages/MessageDialog.h"

#include "screens/core/UIManager.h"

namespace UI::Dialog {

void MessageDialog::ReadActions(const UI::PageArgs& args) {
    // An argument of another kind clears the action, so none is carried over from an earlier
    // opening; the button then only closes the page.
    _yesAction = args.KindAt(1) == "callback" ? args.GetCallback(1) : nullptr;
    _noAction = args.KindAt(2) == "callback" ? args.GetCallback(2) : nullptr;
}

std::string MessageDialog::MessageOf(const UI::PageArgs& args) { return TextAt(args, 0); }

std::string MessageDialog::TextAt(const UI::PageArgs& args, size_t index) {
    if (args.KindAt(index) != "text") return {};
    return args.GetText(index).value_or("");
}

bool MessageDialog::FlagAt(const UI::PageArgs& args, size_t index) {
    if (args.KindAt(index) != "flag") return false;
    return args.GetFlag(index).value_or(false);
}

void MessageDialog::BindButtons(Engine::Button* yes, Engine::Button* no) {
    const Engine::Ref<MessageDialog> self(this);
    _yesButton = yes;
    _noButton = no;
    if (yes) {
        _yesListener = yes->onClick().AddListener(this, [self] {
            if (MessageDialog* page = self.Get()) page->OnClickYes();
        });
    }
    if (no) {
        _noListener = no->onClick().AddListener(this, [self] {
            if (MessageDialog* page = self.Get()) page->OnClickNo();
        });
    }
}

void MessageDialog::UnbindButtons() {
    if (Engine::Button* yes = _yesButton.Get(); yes && _yesListener) yes->onClick().RemoveListener(_yesListener);
    if (Engine::Button* no = _noButton.Get(); no && _noListener) no->onClick().RemoveListener(_noListener);
    // Zero stands for no listener, so a second call removes nothing.
    _yesListener = _noListener = 0;
}

void MessageDialog::KeepYesPlace(Engine::RectTransform* yes) {
    if (yes) _yesPlace = yes->anchoredPosition();
}

void MessageDialog::LayoutYesNo(bool yesOnly, Engine::GameObject* no, Engine::RectTransform* yes) {
    if (no) no->SetActive(!yesOnly);
    // Yes-only centres the button on x and keeps its height: a recorded (120, -80) becomes (0,
    // -80). Otherwise the recorded place returns, undoing an earlier yes-only layout.
    if (yes) yes->SetAnchoredPosition(yesOnly ? Engine::Vector2(0.0f, _yesPlace.y) : _yesPlace);
}

void MessageDialog::OnClickYes() {
    // Without this check, a second click while the page closes would run the action again.
    if (IsClosing()) return;
    if (_yesAction) _yesAction();
    if (UIManager::Instance) UIManager::Instance->ClosePage(CreateInfo.UIType);
}

void MessageDialog::OnClickNo() {
    if (IsClosing()) return;
    if (_noAction) _noAction();
    if (UIManager::Instance) UIManager::Instance->ClosePage(CreateInfo.UIType);
}

}  // namespace UI::Dialog
