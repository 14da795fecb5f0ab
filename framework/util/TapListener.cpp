/*
 * Forwards recognised taps to the message bus as world points while the component is enabled. The
 * subscription id ties enabling to disabling, and 0 means that none is held.
 */
#include "framework/util/TapListener.h"

#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "framework/message/Messager.h"

namespace Utils {

void TapListener::OnEnable() {
    Engine::EventSystem::current();
    // Without the zero test a repeated enable would overwrite the first id.
    if (_subscription == 0) _subscription = Engine::TapGesture::Subscribe([this](Engine::Vector2 p) { OnTap(p); });
}

void TapListener::OnDisable() {
    Engine::TapGesture::Unsubscribe(_subscription);
    _subscription = 0;
}

Engine::Vector3 TapListener::ScreenToWorld(Engine::Vector2 screenPos) const {
    return Engine::ScreenSpace::ScreenToWorld(Engine::Vector3(screenPos.x, screenPos.y, 0.0f), _camera);
}

void TapListener::OnTap(Engine::Vector2 screenPos) {
    Message::Messager::Dispatch<Message::MessageCmd::OnTap>(ScreenToWorld(screenPos));
}

}  // namespace Utils
