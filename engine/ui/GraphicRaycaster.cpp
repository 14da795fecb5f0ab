/*
 * Finds the raycaster that serves a component by walking up its parents, starting at its own
 * object.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void GraphicRaycaster::Awake() {
    EventSystem::current();  // a raycaster in the scene means pointer input is wanted
}

GraphicRaycaster* GraphicRaycaster::FindFor(const Component* component) {
    for (const Transform* t = component ? component->transform() : nullptr; t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        // A raycaster on an object without a canvas is passed over, and a canvas without a
        // raycaster lets the search go on upward.
        if (!o->GetComponent<Canvas>()) continue;
        if (auto* r = o->GetComponent<GraphicRaycaster>()) return r;
    }
    return nullptr;
}

}  // namespace Engine
