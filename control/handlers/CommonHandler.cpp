#include "control/handlers/CommonHandler.h"

#include <string>

#include "control/data/SettingsDataManager.h"
#include "engine/Log.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"

namespace Logic {

using Data::Settings::SettingsDataManager;

namespace {
// The settings page exists only after start-up has created the data managers; a toggle before that changes
// nothing and shows the switch off.
bool NoSettings(const char* what) {
    Engine::Log::Error(std::string("[CommonHandler] the ") + what +
                       " switch was pressed before the settings exist; nothing changed");
    return false;
}
}  // namespace

bool CommonHandler::DoClickAudioSetting() {
    if (!SettingsDataManager::Instance) return NoSettings("sound");
    SettingsDataManager& settings = *SettingsDataManager::Instance;
    settings.SwitchIsAudio();
    const bool on = settings.IsAudio();
    // The sound service exists from start-up step 8, before any page can offer the switch.
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->SwitchSound(on);
    return on;
}

bool CommonHandler::DoClickVibrateSetting() {
    if (!SettingsDataManager::Instance) return NoSettings("vibration");
    SettingsDataManager& settings = *SettingsDataManager::Instance;
    settings.SwitchIsVibrate();
    const bool on = settings.IsVibrate();
    if (Sound::VibrateManager::Instance) Sound::VibrateManager::Instance->SetVibrateState(on);
    return on;
}

}  // namespace Logic
