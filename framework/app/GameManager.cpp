#include "framework/app/GameManager.h"

#include <cstdio>
#include <string>

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "control/controller/LogicManager.h"
#include "control/data/DataManager.h"
#include "control/data/EnvDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/RateUsDataManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreManager.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/CycleUtils.h"
#include "framework/util/LocaleExtension.h"
#include "platform/game/AnalyzeMgr.h"
#include "presentation/board/PlayViewFactory.h"
#include "presentation/effects/EffectViewManager.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"
#include "tutorial/GuideManager.h"

void GameManager::Awake() {
    Instance = this;
    Engine::Time::SetTargetFrameRate(Fps);
    Engine::Time::SetVSyncCount(SyncCount);
    Engine::Time::SetFixedDeltaTime(FixedDeltaTime);
    // Pointer input is single-touch by design: only the first touch is ever reported.
    MainCamera = Engine::Camera::main();
    // The game's error log is off in play; a developer who asked for a log file keeps it.
    D::IsDebug = KeepDebugLog;
}

void GameManager::Start() { StartRoutine(StartUp()); }

void GameManager::Update() { Message::Messager::Dispatch(Message::MessageCmd::OnUpdate); }

Engine::Routine GameManager::CheckAccept() {
    // The consent dialog shows these texts; until the platform's privacy service exists the terms count as
    // accepted at once.
    const std::string content = Utils::LocaleExtension::Translate("181");
    const std::string service = Utils::LocaleExtension::Translate("182");
    const std::string privacy = Utils::LocaleExtension::Translate("183");
    const std::string button = Utils::LocaleExtension::Translate("184");
    (void)content;
    (void)service;
    (void)privacy;
    (void)button;
    co_return;
}

Engine::Routine GameManager::WaitAbTestReady() { co_return; }

Engine::Routine GameManager::StartUp() {
    for (_step = 0; _step <= 13; ++_step) {
        if (OnStep) OnStep(_step, Engine::Time::frameCount());
        RunStep(_step);
        if (_refused) co_return;
        switch (_step) {
            case 0: co_await CheckAccept(); break;
            case 3: co_await WaitAbTestReady(); break;
            case 12: co_await Utils::CycleUtils::WFS1x; break;
            case 13: break;
            default: co_await Engine::NextFrame{}; break;
        }
    }
}

void GameManager::RunStep(int32_t step) {
    switch (step) {
        case 1:
            Store::StoreManager::Create(false);
            Data::EnvDataManager::Create();
            Platform::Analyze::AnalyzeMgr::Create();
            break;
        case 5:
            Config::ConfigManager::Create();
            if (!Config::ConfigManager::Instance->LoadConfig(true)) RefuseConfig();
            break;
        case 7:
            SetPixelDragThreshold();
            break;
        case 8:
            // Muted until the end of start-up (step 12).
            gameObject()->AddComponent<Sound::SoundManager>();
            break;
        case 9:
            Data::Play::PlayDataDefine::Init();
            Data::DataManager::Create();
            break;
        case 10:
            // Every data manager exists now; the tutorial scheduler not yet, so a day change found here queues no
            // guide.
            if (Data::EnvDataManager::Instance) {
                Data::EnvDataManager::Instance->InitCrossDay();
                Data::EnvDataManager::Instance->CheckLiveDay();
            }
            Pfx::EffectViewManager::Create();
            break;
        case 11:
            Sound::VibrateManager::Create();
            break;
        case 12:
            // The board's views, then the tutorial scheduler; the turn engine and the game controller follow.
            Board::PlayViewFactory::CreatePlayViewManager();
            gameObject()->AddComponent<Logic::Guide::GuideManager>();
            Logic::Play::PlayManager::Create();
            gameObject()->AddComponent<Logic::LogicManager>();
            if (Store::StoreRoot::Inst && !Store::StoreRoot::Inst->Common->HasSendResolution)
                Store::StoreRoot::Inst->Common->HasSendResolution = true;
            if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->IsMute = false;
            break;
        case 13:
            if (NeedsVersion130Adjustment()) DealVersion130();
            if (Platform::Analyze::AnalyzeMgr::Inst) Platform::Analyze::AnalyzeMgr::Inst->SendReviewEvent();
            _hasInit = true;
            Engine::Log::Info("[GameManager] start-up finished");
            break;
        default:
            break;
    }
}

bool GameManager::NeedsVersion130Adjustment() const {
    if (!Data::EnvDataManager::Instance || !Data::Play::PlayDataManager::Instance) return false;
    return Data::EnvDataManager::Instance->InstallVersion < _version130 &&
           !Data::Play::PlayDataManager::Instance->DealVersion130();
}

void GameManager::DealVersion130() {
    // Installs from before 1.3.0 get their game ended, the drag tutorial reset and the rate-us prompt withdrawn
    // for good, once.
    Engine::Log::Info("[GameManager] install " + Data::EnvDataManager::Instance->InstallVersion.ToString() +
                      " predates 1.3.0; adjusting its data once");
    if (Data::Game::GameDataManager::Instance) Data::Game::GameDataManager::Instance->SetGameFail(true);
    if (Data::Guide::GuideDataManager::Instance) Data::Guide::GuideDataManager::Instance->ReloadDragGuide();
    Data::Play::PlayDataManager::Instance->FinishDealVersion130();
    if (Data::RateUs::RateUsDataManager::Instance) {
        Data::RateUs::RateUsDataManager::Instance->FinishShowRateUs();
        Data::RateUs::RateUsDataManager::Instance->FinishRateUs();
    }
}

void GameManager::RefuseConfig() {
    const auto& refusals = Config::ConfigManager::Instance->Refusals;
    const std::string rule = refusals.empty() ? std::string("unknown") : refusals.front();
    const std::string more =
        refusals.size() > 1 ? " (and " + std::to_string(refusals.size() - 1) + " more, see the log)" : std::string();
    // Always on stderr, also with a log file open, so that whoever started the game sees why it stopped.
    std::fprintf(stderr, "blockpuzzle: the configuration asset is refused: %s%s\n", rule.c_str(), more.c_str());
    Engine::Log::Error("[GameManager] The configuration asset is refused (" + rule + "); quitting with exit code 1");
    _refused = true;
    ExitCode = 1;
    Engine::RequestQuit();
}

void GameManager::SetPixelDragThreshold() {
    const int32_t side = std::min(Engine::Screen::Width(), Engine::Screen::Height());
    Engine::EventSystem::current()->pixelDragThreshold = static_cast<int32_t>(DragThreshold * static_cast<float>(side));
}

bool GameManager::SaveStore(const char* reason) {
    if (!Store::StoreManager::Instance) return true;
    std::string why;
    if (Store::StoreManager::Instance->Save(&why)) return true;
    if (std::string(reason) == "quit") {
        // Reported once, by the program's exit (one line and exit code 1).
        QuitSaveError = why;
    } else {
        Engine::Log::Error(std::string("[GameManager] saving on ") + reason + " failed: " + why);
    }
    return false;
}

void GameManager::OnApplicationPause(bool paused) {
    if (!_hasInit) return;
    if (paused) SaveStore("pause");
}

void GameManager::OnApplicationQuit() {
    if (!_hasInit) return;
    SaveStore("quit");
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
