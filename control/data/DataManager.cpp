#include "control/data/DataManager.h"

#include "control/data/AnalyzeDataManager.h"
#include "control/data/CommonDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/RateUsDataManager.h"
#include "control/data/SettingsDataManager.h"
#include "control/data/ShopDataManager.h"
#include "control/data/StarDataManager.h"
#include "control/data/TaskDataManager.h"
#include "control/data/TimerDataManager.h"
#include "framework/random/RandomDataManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Data {

void DataManager::Create() {
    Level::LevelDataManager::Create();
    Play::PlayDataManager::Create();
    Props::PropsDataManager::Create();
    // Reads the environment's install-day flag.
    Star::StarDataManager::Create();
    Guide::GuideDataManager::Create();
    Shop::ShopDataManager::Create();
    RateUs::RateUsDataManager::Create();
    Settings::SettingsDataManager::Create();
    Game::GameDataManager::Create();
    // The first subscriber of the per-frame message: its 30 s check runs before every later one.
    Timer::TimerDataManager::Create();
    Analyze::AnalyzeDataManager::Create();
    Common::CommonDataManager::Create();
    Task::TaskDataManager::Create();
    Random::RandomDataManager::Create();
}

void DataManager::Release() {
    Random::RandomDataManager::Release();
    Task::TaskDataManager::Release();
    Common::CommonDataManager::Release();
    Analyze::AnalyzeDataManager::Release();
    Timer::TimerDataManager::Release();
    Game::GameDataManager::Release();
    Settings::SettingsDataManager::Release();
    RateUs::RateUsDataManager::Release();
    Shop::ShopDataManager::Release();
    Guide::GuideDataManager::Release();
    Star::StarDataManager::Release();
    Props::PropsDataManager::Release();
    Play::PlayDataManager::Release();
    Level::LevelDataManager::Release();
}

}  // namespace Data
