/*
 * Looks up the scene object and transform through const getters; a null result is looked up again
 * next time.
 */
#include "framework/util/BaseBehaviour.h"

#include "engine/scene/GameObject.h"

namespace Utils {

Engine::GameObject* BaseBehaviour::sceneObject() const {
    if (!_sceneObject) _sceneObject = gameObject();
    return _sceneObject;
}

Engine::Transform* BaseBehaviour::transform() const {
    // Without the qualifier this call would recurse into itself.
    if (!_transform) _transform = Component::transform();
    return _transform;
}

}  // namespace Utils
