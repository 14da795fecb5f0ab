#include "engine/input/ScreenSpace.h"

#include "engine/render/Camera.h"

namespace Engine {

namespace {
// The given camera's view, else the main camera's, else the default view of the current screen.
CameraView ViewOf(const Camera* camera) { return camera ? camera->View() : Camera::CurrentView(); }
}  // namespace

float ScreenSpace::PixelsPerUnit(const Camera* camera) { return ViewOf(camera).PixelsPerUnit(); }

Vector3 ScreenSpace::ScreenToWorld(Vector3 screen, const Camera* camera) {
    return ViewOf(camera).ScreenToWorldPoint(screen);
}

Vector3 ScreenSpace::WorldToScreen(Vector3 world, const Camera* camera) {
    return ViewOf(camera).WorldToScreenPoint(world);
}

}  // namespace Engine
