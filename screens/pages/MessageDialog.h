#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/core/GamePage.h"

namespace UI::Dialog {

// What the four message dialogs share: the yes and no callbacks read from arguments 1 and 2, the buttons bound
// while the page is open, and the callback run before the page closes itself (so a callback that opens another
// dialog of the same kind finds this one still open and is refused).
class MessageDialog : public UI::GamePage {
public:
    virtual void OnClickYes();
    virtual void OnClickNo();

protected:
    // Arguments 1 and 2 as the yes and no callbacks (none when they are not callbacks).
    void ReadActions(const UI::PageArgs& args);
    // Binds OnClickYes and OnClickNo to the buttons (no may be null).
    void BindButtons(Engine::Button* yes, Engine::Button* no);
    // Removes what BindButtons added.
    void UnbindButtons();
    // Hides the no button when yes-only and centres the yes button then (back to its authored place otherwise).
    void LayoutYesNo(bool yesOnly, Engine::GameObject* no, Engine::RectTransform* yes);
    // Records the yes button's authored place (Init).
    void KeepYesPlace(Engine::RectTransform* yes);
    // The text of argument 0; empty when it is not a text.
    static std::string MessageOf(const UI::PageArgs& args);
    // The text of an argument when it is a text, else empty (absent arguments are not logged).
    static std::string TextAt(const UI::PageArgs& args, size_t index);
    static bool FlagAt(const UI::PageArgs& args, size_t index);

    std::function<void()> _yesAction;
    std::function<void()> _noAction;

private:
    Engine::Ref<Engine::Button> _yesButton;
    Engine::Ref<Engine::Button> _noButton;
    uint64_t _yesListener = 0;
    uint64_t _noListener = 0;
    Engine::Vector2 _yesPlace;
};

}  // namespace UI::Dialog
