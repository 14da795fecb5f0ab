/*
 * Skips the engine call when the object's own flag already has the wanted value.
 */
#include "framework/util/SceneObjectExtension.h"

#include "engine/scene/GameObject.h"

namespace Utils {

void SceneObjectExtension::SetActiveExt(Engine::GameObject* target, bool isActive) {
    if (!target || target->activeSelf() == isActive) return;
    target->SetActive(isActive);
}

}  // namespace Utils
