#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/QuitSignal.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "tests/engine/Recorder.h"
#include "tests/fixtures/EngineFixture.h"

using Engine::GameObject;

class HeadlessBackendTest : public EngineFixture {
protected:
    void TearDown() override {
        Engine::QuitSignal::Reset();
        EngineFixture::TearDown();
    }
    std::vector<std::string> log;
};

TEST_F(HeadlessBackendTest, RunsTheGivenFramesThenQuitsAndClearsTheScene) {
    struct FrameCounter : Engine::Component {
        int64_t* lastFrame = nullptr;
        float* lastDt = nullptr;
        void Update() override {
            *lastFrame = Engine::Time::frameCount();
            *lastDt = Engine::Time::deltaTime();
        }
    };
    int64_t lastFrame = 0;
    float lastDt = 0;
    auto* counter = GameObject::Create("GameManager")->AddComponent<FrameCounter>();
    counter->lastFrame = &lastFrame;
    counter->lastDt = &lastDt;
    counter->gameObject()->AddComponent<Recorder>(&log);
    Engine::RunOptions options;
    options.Frames = 120;
    EXPECT_EQ(Engine::HeadlessBackend::Run(options), 0);
    EXPECT_EQ(lastFrame, 120);
    EXPECT_FLOAT_EQ(lastDt, 1.0f / 60.0f);
    EXPECT_TRUE(Engine::HasQuit());
    // Quit first, then the scene goes away.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"GameManager.Quit", "GameManager.OnDisable", "GameManager.OnDestroy"}));
    EXPECT_EQ(Engine::Scene::ObjectCount(), 0u);
}

TEST_F(HeadlessBackendTest, SigtermGoesThroughTheQuitPath) {
    struct Raiser : Engine::Component {
        void Update() override {
            if (Engine::Time::frameCount() == 10) std::raise(SIGTERM);
        }
    };
    GameObject* root = GameObject::Create("GameManager");
    root->AddComponent<Raiser>();
    root->AddComponent<Recorder>(&log);
    Engine::RunOptions options;  // no frame limit: only the signal ends the run
    EXPECT_EQ(Engine::HeadlessBackend::Run(options), 0);
    EXPECT_EQ(Engine::Time::frameCount(), 10);
    EXPECT_NE(std::find(log.begin(), log.end(), "GameManager.Quit"), log.end());
}
