#pragma once
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "screens/pages/MessageDialog.h"

namespace UI {
class MessageAnimationUI;
}

namespace UI::Dialog {

// A message over an animated picture (the prop lessons): [text, yes, no, yes-only, animation template path,
// yes key, no key]. The picture's clip starts once the dialog has slid in; the picture goes when the dialog has
// finished closing.
class MessageAnimationPage : public MessageDialog {
public:
    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void Clear() override;
    void AddEvent() override;
    void RemoveEvent() override;
    void InAnimComplete() override;

    // The picture's instance and its clip (null when the template did not load or has no animation).
    Engine::GameObject* AnimationObject() const { return _animation.Get(); }
    Engine::Animation* Anim() const { return _anim.Get(); }

private:
    void DropAnimation();

    UI::MessageAnimationUI* _ui = nullptr;
    Engine::Ref<Engine::GameObject> _animation;
    Engine::Ref<Engine::Animation> _anim;
};

}  // namespace UI::Dialog
