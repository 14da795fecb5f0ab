#include "control/handlers/CommonHandler.h"

#include <string>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/SettingsDataManager.h"
#include "control/data/StarDataManager.h"
#include "control/data/TimerDataManager.h"
#include "engine/Log.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreRoot.h"
#include "tutorial/GuideManager.h"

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

void CommonHandler::DoCrossDay(int32_t days) {
    Data::Analyze::AnalyzeDataManager* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    // The analytics keep the closing day's record breaks before the level record clears them.
    if (analyze) analyze->BeforeCrossDay(level ? level->BreakRecordCountDay() : 0);
    Store::StoreRoot::Inst->Common->IsLiveDay = false;
    Store::StarData& star = *Store::StoreRoot::Inst->Star;
    star.TodayStar = 0;
    if (Data::Props::PropsDataManager::Instance && Data::Props::PropsDataManager::Instance->StarUnlock())
        star.CanReset = true;
    // At start-up the tutorial scheduler does not exist yet: a day change found at launch queues no guide.
    if (Guide::GuideManager::Instance) Guide::GuideManager::Instance->GuideForCrossDay();
    if (analyze) analyze->CrossDay(days);
    if (level) level->CrossDay(days);
    if (Data::Timer::TimerDataManager::Instance) Data::Timer::TimerDataManager::Instance->CrossDay(days);
}

}  // namespace Logic
