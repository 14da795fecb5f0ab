/*
 * Drives the program from start-up through its frames to pause and quit. Start launches the
 * StartUp coroutine, which goes through the table in StartUpSteps in order: a step's work creates
 * managers, then its wait decides when the next step begins. Later steps use what earlier ones
 * created, so the order of the table matters. The last step sets _hasInit, and until then pause
 * and quit events are ignored. A refused configuration sets _refused, which ends the sequence
 * early and asks the engine to quit.
 */
#include "framework/app/GameManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "control/controller/LogicManager.h"
#include "control/handlers/CommonHandler.h"
#include "control/data/DataManager.h"
#include "control/data/EnvDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/RateUsDataManager.h"
#include "engine/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/Registry.h"
#include "framework/config/ConfigManager.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/random/RandomDataManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreManager.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/CycleUtils.h"
#include "framework/util/LocaleExtension.h"
#include "platform/game/AnalyzeMgr.h"
#include "presentation/board/PlayViewFactory.h"
#include "presentation/effects/EffectViewManager.h"
#include "presentation/effects/PfxManager.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"
#include "platform/game/DeviceDefine.h"
#include "screens/core/Loading.h"
#include "screens/core/ResLoader.h"
#include "screens/core/UIManager.h"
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

// Not tied to _hasInit: the message also goes out while start-up is still running, so a listener
// can't assume that managers of later steps exist.
void GameManager::Update() { Message::Messager::Dispatch<Message::MessageCmd::OnUpdate>(); }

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

// The table is built on the first call and then shared. Rows run in array order; the number in a
// row is just what gets reported. The work lambdas capture nothing and receive the manager as
// self, and nullptr means a step with a wait alone. StepCount fixes the size, so adding a row
// means raising it as well.
const std::array<GameManager::StartUpStep, GameManager::StepCount>& GameManager::StartUpSteps() {
    using W = StepWait;
    // Steps whose managers belong to layers not built yet keep their place (and their wait) with no work.
    static const std::array<StartUpStep, StepCount> steps = {{
        {0, "take the consent texts; wait for the privacy terms", W::Accepted, nullptr},
        {1, "load the saved state (StoreManager); the environment record; analytics", W::NextFrame,
         [](GameManager&) {
             App::Registry::Create<Store::StoreManager>(false);
             App::Registry::Create<Data::EnvDataManager>();
             App::Registry::Create<Platform::Analyze::AnalyzeMgr>();
         }},
        {2, "A/B-test debug tool", W::NextFrame, nullptr},
        {3, "A/B-test package; wait until it is ready", W::AbTestReady, nullptr},
        {4, "nothing", W::NextFrame, nullptr},
        {5, "read and check every configuration table (ConfigManager); a refused asset quits with 1", W::NextFrame,
         [](GameManager& self) {
             App::Registry::Create<Config::ConfigManager>();
             // A refusal must set _refused before this lambda returns, because StartUp tests it
             // straight after the work. Steps 6 to 13 then never run.
             if (!Config::ConfigManager::Instance->LoadConfig(true)) self.RefuseConfig();
         }},
        {6, "advertisements", W::NextFrame, nullptr},
        {7, "screen manager (UIManager) with its page table; pixel drag threshold", W::NextFrame,
         [](GameManager& self) {
             // Init receives RootCanvas, so that member has to be set before this step.
             // OpenBuiltPage does nothing until the screen manager exists, which is why pages are
             // opened from step 10 on and not earlier.
             auto* screens = App::Registry::AddComponent<UI::UIManager>(self.gameObject());
             SetPixelDragThreshold();
             screens->Init(std::make_unique<UI::Resource::ResLoader>(), self.RootCanvas);
             screens->ResizeMatch(Platform::DeviceDefine::IsLowAspectRatio());
             screens->LoadInfo();
         }},
        {8, "notifications; SoundManager on the root object (muted)", W::NextFrame,
         [](GameManager& self) { App::Registry::AddComponent<Sound::SoundManager>(self.gameObject()); }},
        {9, "push; play constants; the data managers (DataManager)", W::NextFrame,
         [](GameManager&) {
             Data::Play::PlayDataDefine::Init();
             Data::DataManager::Create();
         }},
        {10, "cross-day check; effect managers (EffectViewManager, PfxManager); first pages", W::NextFrame,
         [](GameManager& self) {
             // Every data manager exists now; the tutorial scheduler not yet, so a day change found here queues
             // no guide.
             Data::EnvDataManager::Instance->InitCrossDay();
             Data::EnvDataManager::Instance->CheckLiveDay();
             App::Registry::Create<Pfx::EffectViewManager>();
             App::Registry::AddComponent<Pfx::PfxManager>(self.gameObject());
             OpenBuiltPage(UI::UIType::GamePlay);
             OpenBuiltPage(UI::UIType::MainPanel);
         }},
        {11, "VibrateManager", W::NextFrame, [](GameManager&) { App::Registry::Create<Sound::VibrateManager>(); }},
        {12, "play views, tutorial, turn engine, controller; last pages; sound on", W::OneSecond,
         [](GameManager& self) {
             // The board's views, then the tutorial scheduler; the turn engine and the game controller follow.
             if (BuildPlayViews) Board::PlayViewFactory::CreatePlayViewManager();
             App::Registry::AddComponent<Logic::Guide::GuideManager>(self.gameObject());
             App::Registry::Create<Logic::Play::PlayManager>();
             App::Registry::AddComponent<Logic::LogicManager>(self.gameObject());
             if (Store::StoreRoot::Inst && !Store::StoreRoot::Inst->Common->HasSendResolution)
                 Store::StoreRoot::Inst->Common->HasSendResolution = true;
             OpenBuiltPage(UI::UIType::HomePanel);
             OpenBuiltPage(UI::UIType::TopPanel);
             // The sound manager has been muted since step 8. Lifting the mute after the last page
             // is opened keeps the opening of the start-up pages silent.
             if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->IsMute = false;
         }},
        {13, "close the loading screen; one-time adjustment below 1.3.0; end a failed game; review event; start-up finished; the drag tutorial forces a game", W::End,
         [](GameManager& self) {
             if (UI::Loading::Instance) UI::Loading::Instance->Close();
             // Has to precede CheckGameEnd: the adjustment can mark the current game as failed,
             // and the next call is the one that ends a failed game.
             if (self.NeedsVersion130Adjustment()) self.DealVersion130();
             Logic::CommonHandler::CheckGameEnd();
             if (Platform::Analyze::AnalyzeMgr::Inst) Platform::Analyze::AnalyzeMgr::Inst->SendReviewEvent();
             // From here on OnApplicationPause and OnApplicationQuit do their work, including
             // saving.
             self._hasInit = true;
             Engine::Log::Info("[GameManager] start-up finished");
             // A player who never finished the drag tutorial goes straight into a game.
             if (Data::Guide::GuideDataManager::Instance &&
                 !Data::Guide::GuideDataManager::Instance->HasDragGuided())
                 Message::Messager::Dispatch<Message::MessageCmd::OnForceEnterGame>();
         }},
    }};
    return steps;
}

// Does nothing when there is no screen manager, when the page table has no entry for the type, or
// when the entry has no Add function.
void GameManager::OpenBuiltPage(UI::UIType type) {
    UI::UIManager* screens = UI::UIManager::Instance;
    if (!screens) return;
    const UI::Core::UIInfo* info = screens->FindInfo(type);
    // Pages still to be written are skipped quietly; their start-up opening comes with them.
    if (info && info->PageType.Add) screens->OpenPage(type);
}

// _step holds the number of the step at work and becomes StepCount after the last one. OnStep, if
// set, is called before the step's work with the current frame count.
Engine::Routine GameManager::StartUp() {
    for (const StartUpStep& step : StartUpSteps()) {
        _step = step.Step;
        if (OnStep) OnStep(_step, Engine::Time::frameCount());
        if (step.Work) step.Work(*this);
        // Leaves before the wait, with _step still at 5. As _hasInit stays false,
        // OnApplicationQuit then returns early and a refused start writes no save.
        if (_refused) co_return;
        switch (step.Wait) {
            case StepWait::Accepted: co_await CheckAccept(); break;
            case StepWait::AbTestReady: co_await WaitAbTestReady(); break;
            case StepWait::OneSecond: co_await Utils::CycleUtils::WFS1x; break;
            case StepWait::NextFrame: co_await Engine::NextFrame{}; break;
            case StepWait::End: break;
        }
    }
    _step = StepCount;
}

bool GameManager::NeedsVersion130Adjustment() const {
    if (!Data::EnvDataManager::Instance || !Data::Play::PlayDataManager::Instance) return false;
    return Data::EnvDataManager::Instance->InstallVersion < _version130 &&
           !Data::Play::PlayDataManager::Instance->DealVersion130();
}

// Call it only after NeedsVersion130Adjustment has returned true. That check guarantees the
// environment and play data managers, which are used here without a test; the other managers are
// tested one by one.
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
    // The console line names the first broken rule and counts the rest: with three refusals it
    // ends in "(and 2 more, see the log)", with one it has no suffix.
    const std::string rule = refusals.empty() ? std::string("unknown") : refusals.front();
    const std::string more =
        refusals.size() > 1 ? " (and " + std::to_string(refusals.size() - 1) + " more, see the log)" : std::string();
    // Always on stderr, also with a log file open, so that whoever started the game sees why it stopped.
    std::fprintf(stderr, "blockpuzzle: the configuration asset is refused: %s%s\n", rule.c_str(), more.c_str());
    Engine::Log::Error("[GameManager] The configuration asset is refused (" + rule + "); quitting with exit code 1");
    // RequestQuit is a request and does not return control to the engine by itself, so this flag
    // is what stops StartUp from going on to the next step.
    _refused = true;
    ExitCode = 1;
    Engine::RequestQuit();
}

void GameManager::SetPixelDragThreshold() {
    // Taking the shorter side gives the same threshold in portrait and landscape: at 1080x1920 and
    // at 1920x1080 it is DragThreshold times 1080, with the fraction cut off. An event system must
    // exist by the time step 7 calls this.
    const int32_t side = std::min(Engine::Screen::Width(), Engine::Screen::Height());
    Engine::EventSystem::current()->pixelDragThreshold = static_cast<int32_t>(DragThreshold * static_cast<float>(side));
}

// Having no store manager counts as success, as there is nothing to write. The reason is more than
// log text: exactly "quit" sends the error to QuitSaveError in place of the log. It must not be
// null, since a std::string is built from it.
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
    // The push manager comes with the platform services.
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->DoApplicationPause(paused);
    // A resume writes nothing.
    if (paused) SaveStore("pause");
}

// For the controller a quit is handled as a pause, followed by a save. The result of SaveStore is
// not needed here, because a failure is kept in QuitSaveError.
void GameManager::OnApplicationQuit() {
    if (!_hasInit) return;
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->DoApplicationPause(true);
    SaveStore("quit");
}

void GameManager::OnDestroy() {
    // Cleared only by the object it points to, so destroying an older manager after a newer one
    // has awoken leaves the newer one in place.
    if (Instance == this) Instance = nullptr;
}

Engine::GameObject* GameManager::CreateMainCamera() {
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera->AddComponent<Engine::Camera>();
    return camera;
}

Engine::Canvas* GameManager::CreateRootCanvas() {
    // Created with a RectTransform from the start, so the root of the screens has a rect and not a
    // plain transform.
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("UIRoot");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayerName("UI");
    root->AddComponent<Engine::CanvasScaler>();
    root->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}
