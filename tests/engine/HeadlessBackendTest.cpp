/*
 * Runs the headless loop to its end and checks how it stops: after a set number of frames or on
 * SIGTERM. Recorder components write their life-cycle calls to the fixture's log through a
 * pointer. Run empties the scene before it returns, so results are read from that log, from locals
 * and from the engine clock, not from the components.
 */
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
        // The quit request is process-wide state, so it is cleared here to keep a SIGTERM raised
        // by one test from ending the run of the next.
        Engine::QuitSignal::Reset();
        EngineFixture::TearDown();
    }
    std::vector<std::string> log;
};

TEST_F(HeadlessBackendTest, RunsTheGivenFramesThenQuitsAndClearsTheScene) {
    struct FrameCounter : Engine::Component {
        // The results go to locals of the test because the component is destroyed during Run and
        // its own fields could not be read afterwards.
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
    // Only the tail is compared, as the 120 frames before it fill the log with update calls.
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"GameManager.Quit", "GameManager.OnDisable", "GameManager.OnDestroy"}));
    EXPECT_EQ(Engine::Scene::ObjectCount(), 0u);
}

TEST_F(HeadlessBackendTest, SigtermGoesThroughTheQuitPath) {
    struct Raiser : Engine::Component {
        void Update() override {
            // std::raise returns after the handler has run, so frame 10 goes on normally. The
            // count of 10 checked below shows that no further frame starts.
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

TEST_F(HeadlessBackendTest, ZeroOrOneFrame) {
    struct Case {
        int64_t frames;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, {"G.Awake", "G.OnEnable", "G.Quit", "G.OnDisable", "G.OnDestroy"}},
        {1, {"G.Awake", "G.OnEnable", "G.Start", "G.Update", "G.LateUpdate", "G.Quit", "G.OnDisable", "G.OnDestroy"}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        log.clear();
        GameObject::Create("G")->AddComponent<Recorder>(&log);
        // Starting at -1 makes the zero-frame case meaningful: a value of 0 can come only from the
        // callback, which must run even when no frame does.
        int64_t framesSeen = -1;
        Engine::RunOptions options;
        options.Frames = c.frames;
        options.AfterLastFrame = [&] { framesSeen = Engine::Time::frameCount(); };
        EXPECT_EQ(Engine::HeadlessBackend::Run(options), 0);
        EXPECT_EQ(framesSeen, c.frames);
        EXPECT_EQ(log, c.calls) << c.frames << " frames";
        EXPECT_TRUE(Engine::HasQuit());
    }
}
