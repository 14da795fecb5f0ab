#pragma once
#include "engine/input/TapGesture.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/message/MessageArgs.h"
#include "framework/util/ActionList.h"

namespace Engine {
class Camera;
}

namespace Utils {

// Puts simple taps anywhere on the screen on the message bus: while enabled it hears the tap recogniser and
// dispatches MessageCmd::OnTap with the tap's world position (its screen point at depth 0 seen through the
// camera, the main one when none is set).
class TapListener : public Engine::Component {
public:
    // Raised by nothing; kept for views that subscribe to it.
    ActionList<Engine::Vector3> OnTapEvent;

    // The camera the taps are seen through (nullptr: the main camera).
    const Engine::Camera* camera() const { return _camera; }
    void SetCamera(const Engine::Camera* camera) { _camera = camera; }

    // The world point of a screen point as this listener sees it.
    Engine::Vector3 ScreenToWorld(Engine::Vector2 screenPos) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap(Engine::Vector2 screenPos);

    const Engine::Camera* _camera = nullptr;
    Engine::TapGesture::Id _subscription = 0;
};

}  // namespace Utils
