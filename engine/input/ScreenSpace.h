#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;

// The one place where pointer positions meet the world. Screen points are pixels with (0, 0) at the bottom-left
// and y upward; their z is the distance in front of the camera. Conversions go through the given camera, else the
// main one, else the default view (camera at (0, 0, -10), 19.2 world units from bottom to top, y up).
class ScreenSpace {
public:
    static constexpr float ReferenceHeight = 1920.0f;
    static constexpr float ReferencePixelsPerUnit = 100.0f;
    static constexpr float CameraZ = -10.0f;

    // A screen point in the world (world z = camera z + screen z).
    static Vector3 ScreenToWorld(Vector3 screen, const Camera* camera = nullptr);
    // A screen point at depth 0 in the world.
    static Vector3 ScreenToWorld(Vector2 screen, const Camera* camera = nullptr) {
        return ScreenToWorld(Vector3(screen.x, screen.y, 0.0f), camera);
    }
    // A world point on the screen (z: its distance in front of the camera).
    static Vector3 WorldToScreen(Vector3 world, const Camera* camera = nullptr);
    // Screen pixels per world unit on the current Engine::Screen.
    static float PixelsPerUnit(const Camera* camera = nullptr);
};

}  // namespace Engine
