/*
 * Converts between world units and screen pixels by scaling around the screen's centre, which
 * shows the camera's position, with both directions sharing PixelsPerUnit so that they undo each
 * other.
 */
#include "engine/render/CameraView.h"

namespace Engine {

CameraView CameraView::Default(int32_t screenWidth, int32_t screenHeight) {
    CameraView v;
    v.ScreenWidth = screenWidth;
    v.ScreenHeight = screenHeight;
    return v;
}

float CameraView::PixelsPerUnit() const {
    const float h = WorldHeight();
    // A degenerate camera or screen keeps the reference scale instead of dividing by zero.
    if (h <= 0.0f || ScreenHeight <= 0) return ReferencePixelsPerUnit;
    return static_cast<float>(ScreenHeight) / h;
}

float CameraView::WorldWidth() const {
    // At 1080×1920 with size 9.6 this is 19.2 × 1080 / 1920 = 10.8 units.
    return ScreenHeight > 0 ? WorldHeight() * static_cast<float>(ScreenWidth) / static_cast<float>(ScreenHeight)
                            : 0.0f;
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    const float ppu = PixelsPerUnit();
    // With 100 pixels per unit and the camera at x = 0, screen x 1080 gives (1080 - 540) / 100 =
    // 5.4, the right edge.
    return {Position.x + (screen.x - ScreenWidth * 0.5f) / ppu, Position.y + (screen.y - ScreenHeight * 0.5f) / ppu,
            Position.z + screen.z};
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - Position.x) * ppu + ScreenWidth * 0.5f, (world.y - Position.y) * ppu + ScreenHeight * 0.5f,
            world.z - Position.z};
}

Vector2 CameraView::PixelPoint(Vector3 world) const {
    const Vector3 s = WorldToScreenPoint(world);
    return {s.x, static_cast<float>(ScreenHeight) - s.y};
}

}  // namespace Engine
