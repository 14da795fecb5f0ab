#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

// Position, rotation about z (degrees, counter-clockwise) and scale of an object, relative to its parent, and the
// object's place in the hierarchy. World = parent's world ∘ translate(localPosition) ∘ rotate(z) ∘ scale.
// Every GameObject has exactly one (the first component); subclasses (the UI's rect transform) are made with
// GameObject::CreateWith<T>. Scene roots are kept in creation order; children in sibling order.
class Transform : public Component {
public:
    // Position relative to the parent.
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 value) { _localPosition = value; }
    // Rotation about z relative to the parent, in degrees.
    float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    // Scale relative to the parent.
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 value) { _localScale = value; }

    // Position in the world.
    Vector3 position() const;
    // Moves the object so that its world position is value (the local position is derived from it).
    void SetPosition(Vector3 value);
    // Rotation about z in the world, in degrees (sum of the chain's rotations).
    float rotation() const;
    // Sets the world rotation about z (in degrees).
    void SetRotation(float degrees);
    // The world scale as the product of the chain's scales (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    // A local point of this transform in world space.
    Vector3 TransformPoint(Vector3 local) const;
    // A world point in this transform's local space (a zero scale axis maps to 0).
    Vector3 InverseTransformPoint(Vector3 world) const;
    // A local vector in world space: rotation and scale, no translation.
    Vector3 TransformVector(Vector3 local) const;
    // A world vector in local space: inverse rotation and scale, no translation.
    Vector3 InverseTransformVector(Vector3 world) const;
    // A local direction in world space: rotation only.
    Vector3 TransformDirection(Vector3 local) const;

    // The parent, nullptr for a scene root.
    Transform* parent() const { return _parent; }
    // Re-parents (nullptr: becomes the last scene root) as the last child; with worldPositionStays the world
    // position, rotation and scale are kept, otherwise the local values are. Refused (error logged) when the new
    // parent is this transform or one of its descendants. Activation changes deliver OnEnable/OnDisable.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // Number of children.
    size_t childCount() const { return _children.size(); }
    // The child at index (sibling order), nullptr when out of range.
    Transform* GetChild(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    // The children in sibling order.
    const std::vector<Transform*>& children() const { return _children; }
    // Place among the parent's children (or the scene roots).
    int GetSiblingIndex() const;
    // Moves to that place among the siblings (clamped to the valid range).
    void SetSiblingIndex(int index);
    // Moves to the front of the siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves to the end of the siblings.
    void SetAsLastSibling();
    // The descendant at a path of child names separated by '/', e.g. "Board/Grid/Cell"; nullptr when absent.
    // Among equal names the first child in sibling order wins. An empty path gives this transform.
    Transform* Find(std::string_view path) const;
    // True when this transform is other or below it.
    bool IsChildOf(const Transform* other) const;
    // The topmost ancestor (this for a root).
    Transform* root() const;

protected:
    // Called after the parent changed (rect transforms re-layout on it).
    virtual void OnTransformParentChanged() {}

private:
    friend class Scene;
    std::vector<Transform*>& SiblingList() const;

    Vector3 _localPosition;
    float _localRotation = 0.0f;
    Vector3 _localScale = Vector3::one();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace Engine
