#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace Engine {

// An orthographic camera on its object's transform (x, y, z of the world position; rotation is ignored). The
// main camera is the first live camera in the order they became live; the render pass draws through it and the
// screen↔world conversions use it. Without any camera, a default view stands in (camera at (0, 0, -10), size
// 9.6), so conversions keep working in tests and before the scene is built. See CameraView for the screen
// conventions (pixels from the bottom-left).
class Camera : public Component {
public:
    // The main camera, or nullptr when none is live.
    static Camera* main();
    // The view used for drawing and conversions on the current Engine::Screen: the main camera's, else the
    // default one.
    static CameraView CurrentView();
    // Conversions through the main camera (or the default view).
    static Vector3 ScreenToWorld(Vector3 screen) { return CurrentView().ScreenToWorldPoint(screen); }
    static Vector3 WorldToScreen(Vector3 world) { return CurrentView().WorldToScreenPoint(world); }

    // Half the visible height in world units (9.6 shows the reference 1920 pixels at 100 per unit).
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float value) { _orthographicSize = value; }
    // The colour the frame is cleared to.
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color value) { _backgroundColor = value; }

    // This camera's view of the current Engine::Screen.
    CameraView View() const;
    // A screen point (pixels from the bottom-left, z in front of the camera) in the world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorldPoint(screen); }
    // A world point on the screen.
    Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = CameraView::DefaultOrthographicSize;
    Color _backgroundColor = Color::FromBytes(0x1c, 0x1f, 0x2b);
};

}  // namespace Engine
