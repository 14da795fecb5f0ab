#pragma once
#include "screens/pages/MessageDialog.h"

namespace UI {
class MessageUI;
}

namespace UI::Dialog {

// A message with one yes button: [text, yes, no, (yes-only, not read), yes key].
class MessagePage : public MessageDialog {
public:
    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void AddEvent() override;
    void RemoveEvent() override;

private:
    UI::MessageUI* _ui = nullptr;
};

}  // namespace UI::Dialog
