/*
 * Converts points, vectors, rotation and scale between local and world space by recursing through
 * the parents, and edits the hierarchy. World values are computed on each call from the local
 * ones, so moving a parent moves its descendants with nothing to refresh. Hierarchy edits work on
 * the sibling list, which is the parent's children or the scene roots, and tell Scene so that
 * activation and scene order follow.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {
// Turns v about the z axis and leaves z alone: 90 degrees takes (1, 0, 0) to about (0, 1, 0).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to zero has lost its coordinate, so the inverse gives 0 there instead of infinity
// or NaN.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

// Scale, then rotation, then the parent's turn; positions play no part, unlike in TransformPoint.
Vector3 Transform::TransformVector(Vector3 local) const {
    Vector3 v = Rotate(Vector3::Scale(local, _localScale), _localRotation);
    return _parent ? _parent->TransformVector(v) : v;
}

// Undoes TransformVector in reverse order: the outermost ancestor first, then own rotation, then
// own scale.
Vector3 Transform::InverseTransformVector(Vector3 world) const {
    Vector3 v = _parent ? _parent->InverseTransformVector(world) : world;
    v = Rotate(v, -_localRotation);
    return {SafeDivide(v.x, _localScale.x), SafeDivide(v.y, _localScale.y), SafeDivide(v.z, _localScale.z)};
}

Vector3 Transform::TransformDirection(Vector3 local) const { return Rotate(local, rotation()); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = _localPosition + Rotate(Vector3::Scale(local, _localScale), _localRotation);
    return _parent ? _parent->TransformPoint(p) : p;
}

// With no parent, position x 10, scale 2 and no rotation, world x 14 becomes (14 - 10) / 2 = 2.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    p = Rotate(p - _localPosition, -_localRotation);
    return {SafeDivide(p.x, _localScale.x), SafeDivide(p.y, _localScale.y), SafeDivide(p.z, _localScale.z)};
}

// Own rotation and scale don't move the origin, so only the parent's mapping applies.
Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(Vector3 value) {
    _localPosition = _parent ? _parent->InverseTransformPoint(value) : value;
}

float Transform::rotation() const { return _parent ? _parent->rotation() + _localRotation : _localRotation; }

void Transform::SetRotation(float degrees) { _localRotation = _parent ? degrees - _parent->rotation() : degrees; }

// Multiplies axis by axis and ignores rotation, so it is not exact when a rotated child sits under
// an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

std::vector<Transform*>& Transform::SiblingList() const {
    return _parent ? _parent->_children : Scene::MutableRoots();
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("[Engine] Cannot parent \"" + gameObject()->name() + "\" under itself or its descendant");
        return;
    }
    // World values must be read while the old parent is still set, since they are derived through
    // it.
    Vector3 worldPosition = position();
    float worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Scene::ChangeHierarchy(gameObject(), [&] {
        // SiblingList follows _parent, so the removal happens before the assignment and the append
        // after it.
        auto& oldList = SiblingList();
        oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
        _parent = newParent;
        SiblingList().push_back(this);
        // Destroy marks are refreshed inside the change, because the activation that follows it
        // skips objects being destroyed.
        Scene::Reparented(gameObject());
        if (worldPositionStays) {
            SetPosition(worldPosition);
            SetRotation(worldRotation);
            // World scale 6 under a parent scale of 2 gives local scale 3; a zero parent axis
            // gives 0.
            Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3::one();
            _localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                           SafeDivide(worldScale.z, parentScale.z)};
        }
    });
    OnTransformParentChanged();
}

int Transform::GetSiblingIndex() const {
    const auto& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    Scene::MarkChanged(false);  // scene order changes
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The range is that of the list without this transform: moving A to 2 in A, B, C leaves B, C
    // and inserts at the end. SetAsLastSibling passes 3 here, which clamps to 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, const_cast<Transform*>(this));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

// An empty path gives this transform, and empty segments are skipped, so "A//B" equals "A/B". Only
// the first child with a matching name is followed; there is no return to a later namesake if the
// rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->gameObject()->name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

}  // namespace Engine
