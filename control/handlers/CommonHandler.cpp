#include "control/handlers/CommonHandler.h"

#include "control/data/SettingsDataManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"

namespace Logic {

using Data::Settings::SettingsDataManager;

bool CommonHandler::DoClickAudioSetting() {
    SettingsDataManager& settings = *SettingsDataManager::Instance;
    settings.SwitchIsAudio();
    const bool on = settings.IsAudio();
    // The sound service exists from start-up step 8, before any page can offer the switch.
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->SwitchSound(on);
    return on;
}

bool CommonHandler::DoClickVibrateSetting() {
    SettingsDataManager& settings = *SettingsDataManager::Instance;
    settings.SwitchIsVibrate();
    const bool on = settings.IsVibrate();
    if (Sound::VibrateManager::Instance) Sound::VibrateManager::Instance->SetVibrateState(on);
    return on;
}

}  // namespace Logic
