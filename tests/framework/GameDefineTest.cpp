/*
 * Checks the scale that GameDefine derives from the screen size by setting sizes and comparing
 * results.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "framework/util/GameDefine.h"

namespace {
class GameDefineTest : public ::testing::Test {
protected:
    // The screen size is global state and would otherwise carry over into later tests.
    void TearDown() override { Engine::Screen::Reset(); }
};
}  // namespace

TEST_F(GameDefineTest, MatchWidthScale) {
    struct Case {
        int32_t w, h;
        float scale;
    };
    // The scale is (w / h) * (1920 / 1080), so 540x960, with the same proportions as 1080x1920,
    // also gives 1.
    const Case cases[] = {
        {1080, 1920, 1.0f},
        {1080, 2340, 1920.0f / 2340.0f},  // taller phone: about 0.821
        {1080, 1620, 1920.0f / 1620.0f},  // wider screen: about 1.185
        {540, 960, 1.0f},
        {0, 960, 1.0f},  // no size (minimised): the neutral scale
        {540, 0, 1.0f},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(Utils::GameDefine::GetMatchWidthScale(), c.scale, 1e-6f) << c.w << "x" << c.h;
    }
    Engine::Screen::SetSize(1080, 2340);
    EXPECT_NEAR(Utils::GameDefine::GetMatchWidthScale(), 0.821f, 1e-3f);
    Engine::Screen::SetSize(1080, 1620);
    EXPECT_NEAR(Utils::GameDefine::GetMatchWidthScale(), 1.185f, 1e-3f);
}
