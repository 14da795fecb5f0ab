/*
 * Wires a button's click to its sound when the component awakes; without a button nothing is
 * wired.
 */
#include "screens/core/UIButtonSound.h"

#include "framework/sound/SoundManager.h"

namespace UI {

void UIButtonSound::Awake() {
    Engine::Button* button = _button.Get();
    if (!button) return;
    // Copied for the listener, so a later change of _sound does not reach it.
    const Sound::SoundIndex sound = _sound;
    button->onClick().AddListener(this, [sound] {
        if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(sound);
    });
}

void UIButtonSound::Describe(Engine::FieldBinder<UIButtonSound>& b) {
    b.Field("_button", &UIButtonSound::_button).Field("_sound", &UIButtonSound::_sound);
}

}  // namespace UI
