/*
 * Checks that GameManager::SetPixelDragThreshold derives the current event system's drag threshold
 * from the screen size set just before it, for portrait and landscape screens.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"
#include "framework/app/GameManager.h"
#include "tests/fixtures/EngineFixture.h"

namespace {

struct ThresholdCase {
    int32_t width, height;
    int32_t expected;
};

class PixelDragThresholdTest : public EngineFixture {};

// 5 % of the shorter side, truncated toward zero.
TEST_F(PixelDragThresholdTest, FivePercentOfTheShorterSideTruncated) {
    // 1099 x 2000 gives 54.95 and 19 x 100 gives 0.95, so these two rows show that the fraction is
    // dropped, not rounded.
    const ThresholdCase cases[] = {
        {1080, 1920, 54}, {540, 960, 27}, {1920, 1080, 54}, {1099, 2000, 54}, {19, 100, 0},
    };
    for (const ThresholdCase& c : cases) {
        Engine::Screen::SetSize(c.width, c.height);
        GameManager::SetPixelDragThreshold();
        EXPECT_EQ(Engine::EventSystem::current()->pixelDragThreshold, c.expected) << c.width << "x" << c.height;
    }
}

}  // namespace
