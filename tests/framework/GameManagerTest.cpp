#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/app/GameManager.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/Configs.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/random/RandomDataManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreManager.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/TempDataDir.h"

namespace {

class GameManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameManager::OnStep = [this](int32_t step, int64_t frame) { steps.emplace_back(step, frame); };
    }
    void TearDown() override {
        GameManager::OnStep = nullptr;
        GameFixture::TearDown();
    }

    GameManager* Boot() {
        auto* root = Engine::GameObject::Create("GameManager");
        return root->AddComponent<GameManager>();
    }

    bool StoreCopyExists(const char* name) const { return std::filesystem::exists(data / (std::string("Store/") + name)); }

    TempDataDir data;
    std::vector<std::pair<int32_t, int64_t>> steps;
};

TEST_F(GameManagerTest, RunsTheStepsInOrderOnePerFrameWithASecondBeforeTheLast) {
    GameManager* gm = Boot();
    EXPECT_EQ(GameManager::Instance, gm);
    StepFrames(200);
    ASSERT_EQ(steps.size(), 14u);
    for (int32_t i = 0; i < 14; ++i) EXPECT_EQ(steps[i].first, i);
    // One step per frame up to 12, then one second of game time before 13.
    for (size_t i = 1; i <= 12; ++i) EXPECT_EQ(steps[i].second, steps[i - 1].second + 1) << "step " << i;
    EXPECT_EQ(steps[13].second - steps[12].second, 60);
    EXPECT_TRUE(gm->HasInit());

    // The managers of the steps exist, and the play constants come from the configuration.
    ASSERT_NE(Store::StoreRoot::Inst, nullptr);
    EXPECT_TRUE(Store::StoreRoot::Inst->Common->HasSendResolution);
    ASSERT_NE(Config::ConfCommon::Get(0), nullptr);
    EXPECT_EQ(Data::Play::PlayDataDefine::GridX, Config::ConfCommon::Get(0)->GridX);
    EXPECT_NE(Data::Random::RandomDataManager::Instance, nullptr);
    ASSERT_NE(Data::Play::PlayDataManager::Instance, nullptr);
    EXPECT_EQ(Data::Play::PlayDataManager::Instance->GridData->XSpan, Config::ConfCommon::Get(0)->GridX);
    // Sound is on the root object and unmuted at the end of start-up; vibration is created.
    ASSERT_NE(Sound::SoundManager::Instance, nullptr);
    EXPECT_EQ(Sound::SoundManager::Instance->gameObject(), gm->gameObject());
    EXPECT_FALSE(Sound::SoundManager::Instance->IsMute);
    EXPECT_NE(Sound::VibrateManager::Instance, nullptr);
}

TEST_F(GameManagerTest, CreationFixesTheFrameSettingsAndSwitchesTheGameLogOffUnlessALogWasAskedFor) {
    const bool previousDebug = D::IsDebug;
    for (bool keepLog : {false, true}) {
        Engine::Reset();
        GameManager::KeepDebugLog = keepLog;
        D::IsDebug = !keepLog;
        Boot();
        EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
        EXPECT_EQ(Engine::Time::vSyncCount(), 1);
        EXPECT_EQ(Engine::Time::fixedDeltaTime(), 0.033333335f);
        EXPECT_EQ(D::IsDebug, keepLog) << "--log given: " << keepLog;
    }
    GameManager::KeepDebugLog = false;
    D::IsDebug = previousDebug;
}

TEST_F(GameManagerTest, TakesTheScenesMainCameraAtCreation) {
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    EXPECT_EQ(Boot()->MainCamera, camera);
}

TEST_F(GameManagerTest, DispatchesOnUpdateEveryFrameFromTheFirst) {
    struct Counter {
        int frames = 0;
        void OnUpdate() { ++frames; }
    } counter;
    Message::Messager::Add(Message::MessageCmd::OnUpdate, &counter, &Counter::OnUpdate);
    Boot();
    StepFrames(5);
    Message::Messager::Remove(Message::MessageCmd::OnUpdate, &counter, &Counter::OnUpdate);
    EXPECT_EQ(counter.frames, 5);
}

TEST_F(GameManagerTest, PauseAndQuitBeforeStartUpEndsSaveNothing) {
    Boot();
    StepFrames(10);  // the store exists, start-up has not finished
    ASSERT_NE(Store::StoreManager::Instance, nullptr);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    Engine::RequestQuit();
    StepFrames(1);
    EXPECT_FALSE(StoreCopyExists("AStoreData"));
    EXPECT_FALSE(StoreCopyExists("BStoreData"));
}

TEST_F(GameManagerTest, PauseSavesResumeDoesNotAndQuitSavesTheOtherCopy) {
    Boot();
    StepFrames(100);
    Engine::SetPaused(true);
    EXPECT_TRUE(StoreCopyExists("AStoreData"));
    EXPECT_FALSE(StoreCopyExists("BStoreData"));
    Engine::SetPaused(false);
    EXPECT_FALSE(StoreCopyExists("BStoreData"));
    Engine::RequestQuit();
    StepFrames(1);
    EXPECT_TRUE(StoreCopyExists("BStoreData"));
}

}  // namespace
