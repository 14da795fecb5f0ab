#pragma once
#include "engine/scene/Component.h"

namespace Engine {

// Fades and locks a whole subtree: the alphas of the groups on an object and its ancestors multiply (up to and
// including the first group that ignores its parents), and that product multiplies the alpha of every widget,
// sprite renderer, text renderer and particle system below; a group that is not interactable or does not
// block raycasts does the same for every widget below. Disabled groups and groups on inactive objects count
// for nothing.
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The product of the group alphas that apply to the component (1 without groups).
    static float AlphaFor(const Component* component);
    // False when a group that applies is not interactable.
    static bool InteractableFor(const Component* component);
    // False when a group that applies does not block raycasts.
    static bool BlocksRaycastsFor(const Component* component);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    bool _counted = false;
};

}  // namespace Engine
