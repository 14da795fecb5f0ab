#include "framework/app/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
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
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"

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

const std::array<GameManager::StartUpStep, GameManager::StepCount>& GameManager::StartUpSteps() {
    using W = StepWait;
    // Steps whose managers belong to layers not built yet keep their place (and their wait) with no work.
    static const std::array<StartUpStep, StepCount> steps = {{
        {0, "take the consent texts; wait for the privacy terms", W::Accepted, nullptr},
        {1, "load the saved state (StoreManager)", W::NextFrame,
         [](GameManager&) { App::Registry::Create<Store::StoreManager>(false); }},
        {2, "A/B-test debug tool", W::NextFrame, nullptr},
        {3, "A/B-test package; wait until it is ready", W::AbTestReady, nullptr},
        {4, "nothing", W::NextFrame, nullptr},
        {5, "read every configuration table (ConfigManager)", W::NextFrame,
         [](GameManager&) {
             App::Registry::Create<Config::ConfigManager>();
             Config::ConfigManager::Instance->LoadConfig(true);
         }},
        {6, "advertisements", W::NextFrame, nullptr},
        {7, "screen manager; pixel drag threshold", W::NextFrame, [](GameManager&) { SetPixelDragThreshold(); }},
        {8, "notifications; SoundManager on the root object (muted)", W::NextFrame,
         [](GameManager& self) { App::Registry::AddComponent<Sound::SoundManager>(self.gameObject()); }},
        {9, "push; play constants; the data managers", W::NextFrame,
         [](GameManager&) {
             Data::Play::PlayDataDefine::Init();
             // The data managers, in their fixed order; those of the game's progression come with game control.
             App::Registry::Create<Data::Play::PlayDataManager>();
             App::Registry::Create<Data::Random::RandomDataManager>();
         }},
        {10, "cross-day check; effect managers; first pages", W::NextFrame, nullptr},
        {11, "VibrateManager", W::NextFrame, [](GameManager&) { App::Registry::Create<Sound::VibrateManager>(); }},
        {12, "play views, tutorial, turn engine, controller; last pages; sound on", W::OneSecond,
         [](GameManager&) {
             if (Store::StoreRoot::Inst && !Store::StoreRoot::Inst->Common->HasSendResolution)
                 Store::StoreRoot::Inst->Common->HasSendResolution = true;
             if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->IsMute = false;
         }},
        {13, "close the loading screen; start-up finished", W::End,
         [](GameManager& self) {
             self._hasInit = true;
             Engine::Log::Info("[GameManager] start-up finished");
         }},
    }};
    return steps;
}

Engine::Routine GameManager::StartUp() {
    for (const StartUpStep& step : StartUpSteps()) {
        _step = step.Step;
        if (OnStep) OnStep(_step, Engine::Time::frameCount());
        if (step.Work) step.Work(*this);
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

void GameManager::SetPixelDragThreshold() {
    const int32_t side = std::min(Engine::Screen::Width(), Engine::Screen::Height());
    Engine::EventSystem::current()->pixelDragThreshold = static_cast<int32_t>(DragThreshold * static_cast<float>(side));
}

void GameManager::SaveStore(const char* reason) {
    if (!Store::StoreManager::Instance) return;
    if (!Store::StoreManager::Instance->Save())
        Engine::Log::Error(std::string("[GameManager] saving on ") + reason + " failed");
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
