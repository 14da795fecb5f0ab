#pragma once

namespace Utils {

// Facts about the screen that the play view scales by.
class GameDefine {
public:
    // 1920 ÷ (screen height × 1080 ÷ screen width), in single precision: 1 on a 1080 × 1920 portrait screen,
    // more on wider screens, less on taller ones. A screen without a size (minimised window) gives 1.
    static float GetMatchWidthScale();
};

}  // namespace Utils
