/*
 * Checks how the device helper classes a screen as low in aspect ratio, both from sizes passed in
 * and from the current screen size, which it must follow through resizes and without a prior Init.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "platform/game/DeviceDefine.h"

namespace {

using Platform::DeviceDefine;

class DeviceDefineTest : public ::testing::Test {
protected:
    // Releasing first keeps a measurement from an earlier test out of this one.
    void SetUp() override { DeviceDefine::Release(); }
    void TearDown() override {
        DeviceDefine::Release();
        Engine::Screen::Reset();
    }
};

TEST_F(DeviceDefineTest, LowAspectRatioIsALongSideBelowOnePointFiveEightShortSides) {
    struct Case {
        int32_t w, h;
        bool low;
    };
    // The limit itself is not low: 1000x1580 is exactly 1.58, while 1579 falls below it.
    // Orientation does not matter, and a zero side is never low.
    const Case cases[] = {
        {1080, 1920, false}, {540, 960, false},  {1536, 2048, true}, {1000, 1580, false}, {1000, 1579, true},
        {1920, 1080, false}, {2048, 1536, true}, {800, 800, true},   {0, 960, false},     {540, 0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceDefine::IsLowAspectRatio(c.w, c.h), c.low) << c.w << "x" << c.h;
}

TEST_F(DeviceDefineTest, TheDesktopWindowIsMeasuredAgainAfterAResize) {
    Engine::Screen::SetSize(540, 960);
    DeviceDefine::Init();
    EXPECT_FALSE(DeviceDefine::IsLowAspectRatio());
    Engine::Screen::SetSize(900, 1000);
    EXPECT_TRUE(DeviceDefine::IsLowAspectRatio());
    Engine::Screen::SetSize(540, 960);
    EXPECT_FALSE(DeviceDefine::IsLowAspectRatio());
    DeviceDefine::Release();
    Engine::Screen::SetSize(600, 800);
    EXPECT_TRUE(DeviceDefine::IsLowAspectRatio()) << "made on first use when Init has not run";
}

}  // namespace
