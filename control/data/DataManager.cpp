#include "control/data/DataManager.h"

#include "control/data/SettingsDataManager.h"
#include "control/data/TimerDataManager.h"
#include "framework/random/RandomDataManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Data {

void DataManager::Create() {
    Play::PlayDataManager::Create();
    Settings::SettingsDataManager::Create();
    // The first subscriber of the per-frame message: its 30 s check runs before every later one.
    Timer::TimerDataManager::Create();
    Random::RandomDataManager::Create();
}

}  // namespace Data
