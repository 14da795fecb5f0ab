#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The numbers of an orthographic view: where the camera is, half the visible height in world units
// (orthographicSize) and the screen it fills. The visible height is always 2 × orthographicSize and the width
// follows the screen's aspect ("match height", like the canvas scaler): at the reference 1080×1920 with the
// default size 9.6 one world unit is 100 pixels, on a 540×960 window 50.
//
// Screen points are in pixels with (0, 0) at the bottom-left corner of the screen and y upward, (width, height)
// at the top-right; their z is the distance in front of the camera (world z = camera z + screen z). Pixel
// positions for drawing (PixelPoint) have y downward from the top, as SDL windows and surfaces have.
struct CameraView {
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;
    static constexpr float ReferencePixelsPerUnit = 100.0f;
    static constexpr float DefaultOrthographicSize = ReferenceHeight / ReferencePixelsPerUnit / 2.0f;  // 9.6

    Vector3 Position{0.0f, 0.0f, -10.0f};
    float OrthographicSize = DefaultOrthographicSize;
    int32_t ScreenWidth = 1080;
    int32_t ScreenHeight = 1920;

    // The view of a camera at the origin with the default size, on a screen of that size.
    static CameraView Default(int32_t screenWidth, int32_t screenHeight);

    // Screen pixels per world unit (screen height ÷ visible height).
    float PixelsPerUnit() const;
    // The visible world height and width.
    float WorldHeight() const { return 2.0f * OrthographicSize; }
    float WorldWidth() const;

    // A screen point (pixels from the bottom-left, z in front of the camera) in the world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // A world point on the screen (pixels from the bottom-left; z its distance in front of the camera).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // A world point as a drawing position: pixels from the top-left, y downward.
    Vector2 PixelPoint(Vector3 world) const;
    // A window pixel (from the top-left, y downward, as SDL mouse events give them) as a screen point.
    Vector2 WindowPixelToScreen(Vector2 pixel) const { return {pixel.x, static_cast<float>(ScreenHeight) - pixel.y}; }
};

}  // namespace Engine
