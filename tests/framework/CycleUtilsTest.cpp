/*
 * Checks the shared wait objects of Utils::CycleUtils in two ways: by the frame on which a waiting
 * routine resumes, and by the seconds stored in each object. The routine writes frame numbers into
 * a file-level list, which the first test clears before starting it and compares after stepping
 * the engine. The second test needs no engine and reads the durations directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/util/CycleUtils.h"
#include "tests/fixtures/EngineFixture.h"

namespace {
std::vector<int64_t> g_frames;

// Each push follows one wait, so the list holds resume frames in order, and a wait that ends early
// or late shifts the entries after it too.
Engine::Routine WaitsInTurn() {
    co_await Utils::CycleUtils::WFSDot5x;
    g_frames.push_back(Engine::Time::frameCount());
    co_await Utils::CycleUtils::WFS1x;
    g_frames.push_back(Engine::Time::frameCount());
    co_await Utils::CycleUtils::EndOfFrame;
    g_frames.push_back(Engine::Time::frameCount());
    co_await Utils::CycleUtils::WFS28x;
    g_frames.push_back(Engine::Time::frameCount());
}
}  // namespace

class CycleUtilsTest : public EngineFixture {};

TEST_F(CycleUtilsTest, SharedWaitsResumeAfterTheirGameTime) {
    g_frames.clear();
    Engine::GameObject::Create("Host")->AddComponent<Engine::Component>()->StartRoutine(WaitsInTurn());
    // That is 1775 frames: the waits use 1770, and the last 5 are slack, so the final push has
    // happened before the list is compared.
    StepFrames(30 + 60 + 28 * 60 + 5);
    // 0.5 s = 30 frames, then 1 s = 60 more, the end of that same frame, then 28 s.
    EXPECT_EQ(g_frames, (std::vector<int64_t>{30, 90, 90, 90 + 28 * 60}));
}

TEST(CycleUtils, Durations) {
    const Engine::WaitSeconds* dots[] = {&Utils::CycleUtils::WFSDot1x, &Utils::CycleUtils::WFSDot2x,
                                         &Utils::CycleUtils::WFSDot3x, &Utils::CycleUtils::WFSDot4x,
                                         &Utils::CycleUtils::WFSDot5x, &Utils::CycleUtils::WFSDot6x,
                                         &Utils::CycleUtils::WFSDot7x, &Utils::CycleUtils::WFSDot8x,
                                         &Utils::CycleUtils::WFSDot9x};
    const Engine::WaitSeconds* whole[] = {&Utils::CycleUtils::WFS1x, &Utils::CycleUtils::WFS2x,
                                          &Utils::CycleUtils::WFS3x, &Utils::CycleUtils::WFS4x,
                                          &Utils::CycleUtils::WFS5x, &Utils::CycleUtils::WFS6x,
                                          &Utils::CycleUtils::WFS7x, &Utils::CycleUtils::WFS8x,
                                          &Utils::CycleUtils::WFS9x, &Utils::CycleUtils::WFS10x};
    // The product can differ from the decimal literal in its last bit, so the comparison allows a
    // few units of rounding.
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(dots[i]->seconds, 0.1f * static_cast<float>(i + 1));
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(whole[i]->seconds, static_cast<float>(i + 1));
    EXPECT_FLOAT_EQ(Utils::CycleUtils::WFS28x.seconds, 28.0f);
}
