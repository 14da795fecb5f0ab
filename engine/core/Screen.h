#pragma once
#include <cstdint>

namespace Engine {

// Size and density of the screen in pixels: the window's drawable size with a window, 1080×1920 headless.
class Screen {
public:
    static constexpr int32_t DefaultWidth = 1080;
    static constexpr int32_t DefaultHeight = 1920;
    static constexpr float DefaultDpi = 480.0f;  // a phone-like density for headless runs

    // Width in pixels.
    static int32_t Width() { return _width; }
    // Height in pixels.
    static int32_t Height() { return _height; }
    // Dots per inch.
    static float Dpi() { return _dpi; }
    // Sets the size (the window back end on resize; tests).
    static void SetSize(int32_t width, int32_t height) {
        _width = width;
        _height = height;
    }
    // Sets the density.
    static void SetDpi(float dpi) { _dpi = dpi; }
    // Back to the headless defaults.
    static void Reset() {
        _width = DefaultWidth;
        _height = DefaultHeight;
        _dpi = DefaultDpi;
    }

private:
    static inline int32_t _width = DefaultWidth;
    static inline int32_t _height = DefaultHeight;
    static inline float _dpi = DefaultDpi;
};

}  // namespace Engine
