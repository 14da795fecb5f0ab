/*
 * Brings the data managers up through the registry and takes them down in mirrored order. Create
 * hands each type to the registry, while Release calls the managers' own static Release methods
 * directly. The two lists are kept by hand, so a manager added to one needs its place in the
 * other.
 */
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
#include "framework/app/Registry.h"
#include "framework/random/RandomDataManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Data {

// The order is part of the contract: a manager that uses another while being created must stand
// below it in this list.
void DataManager::Create() {
    // Each through the registry, so that they are released one by one, last first.
    App::Registry::Create<Level::LevelDataManager>();
    App::Registry::Create<Play::PlayDataManager>();
    App::Registry::Create<Props::PropsDataManager>();
    // Reads the environment's install-day flag.
    App::Registry::Create<Star::StarDataManager>();
    App::Registry::Create<Guide::GuideDataManager>();
    App::Registry::Create<Shop::ShopDataManager>();
    App::Registry::Create<RateUs::RateUsDataManager>();
    App::Registry::Create<Settings::SettingsDataManager>();
    App::Registry::Create<Game::GameDataManager>();
    // The first subscriber of the per-frame message: its 30 s check runs before every later one.
    App::Registry::Create<Timer::TimerDataManager>();
    App::Registry::Create<Analyze::AnalyzeDataManager>();
    App::Registry::Create<Common::CommonDataManager>();
    App::Registry::Create<Task::TaskDataManager>();
    App::Registry::Create<Random::RandomDataManager>();
}

// Starts with the manager created last, so one that relies on an earlier manager is gone before
// the manager it relies on. Moving a line in Create means moving its counterpart here.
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
