#pragma once
#include "engine/render/Sprite.h"
#include "screens/pages/MessageDialog.h"

namespace UI {
class QuestionMessageUI;
}

namespace UI::Dialog {

// The questionnaire's yes / no dialog: [text, yes, no, yes-only, icon sprite name, yes key, no key]. An empty
// sprite name brings back the template's icon; an empty key keeps the label the button has.
class QuestionMessagePage : public MessageDialog {
public:
    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void AddEvent() override;
    void RemoveEvent() override;

private:
    UI::QuestionMessageUI* _ui = nullptr;
    Engine::SpritePtr _oldSprite;
};

}  // namespace UI::Dialog
