#pragma once
#include "engine/scene/Ref.h"
#include "engine/template/FieldBinder.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundIndex.h"
#include "framework/util/BaseBehaviour.h"

namespace UI {

// Placed next to a button in a page template: every click of the button plays its sound.
class UIButtonSound : public Utils::BaseBehaviour {
public:
    static void Describe(Engine::FieldBinder<UIButtonSound>& b);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _button;
    Sound::SoundIndex _sound = Sound::SoundIndex::CommonBtn;
};

}  // namespace UI
