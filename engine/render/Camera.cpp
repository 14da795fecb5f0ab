/*
 * Keeps one shared list of the enabled cameras and derives the current view from its front entry,
 * so disabling that camera passes the role to the next, and enabling it again puts it at the back.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Render.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
// The pointers are not owned; OnDisable is what takes an entry out.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    const auto& cameras = LiveCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

CameraView Camera::CurrentView() {
    if (Camera* c = main()) return c->View();
    return CameraView::Default(Screen::Width(), Screen::Height());
}

CameraView Camera::View() const {
    CameraView v = CameraView::Default(Screen::Width(), Screen::Height());
    v.Position = transform()->position();
    v.OrthographicSize = _orthographicSize;
    return v;
}

void Camera::OnEnable() {
    LiveCameras().push_back(this);
    Render::MarkDirty();
}

void Camera::OnDisable() {
    std::erase(LiveCameras(), this);
    Render::MarkDirty();
}

}  // namespace Engine
