#pragma once
#include "engine/render/Sprite.h"
#include "screens/pages/MessageDialog.h"

namespace UI {
class MessageIconUI;
}

namespace UI::Dialog {

// A message with an icon and yes / no buttons labelled "Yes" and "No" ("OK" when yes-only):
// [text, yes, no, yes-only, (not read), icon sprite name]. Without a sprite name the template's icon stays.
class MessageIconPage : public MessageDialog {
public:
    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void AddEvent() override;
    void RemoveEvent() override;

private:
    UI::MessageIconUI* _ui = nullptr;
    Engine::SpritePtr _oldSprite;
};

}  // namespace UI::Dialog
