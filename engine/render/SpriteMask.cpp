/*
 * Turns a mask's local box into an axis-aligned world rectangle, and picks the mask that serves a
 * component by comparing parent chains. Both work from the current transforms and store nothing.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Engine {

Rect SpriteMask::WorldRect() const {
    Rect local(-_size.x * 0.5f, -_size.y * 0.5f, _size.x, _size.y);
    if (!_hasSize && _sprite) local = _sprite->localBounds();
    // A rotation can make any corner the extreme one, so all four are transformed; a 1 × 1 box
    // turned by 45 degrees gives bounds about 1.41 wide.
    const Vector3 corners[4] = {
        transform()->TransformPoint({local.xMin(), local.yMin(), 0}),
        transform()->TransformPoint({local.xMax(), local.yMin(), 0}),
        transform()->TransformPoint({local.xMax(), local.yMax(), 0}),
        transform()->TransformPoint({local.xMin(), local.yMax(), 0}),
    };
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

const SpriteMask* SpriteMask::FindFor(const Component* component, const std::vector<const SpriteMask*>& masks) {
    if (masks.empty() || !component) return nullptr;
    // Depth of each ancestor of the component (root = 0).
    std::vector<const Transform*> chain;
    for (const Transform* t = component->transform(); t; t = t->parent()) chain.push_back(t);
    std::reverse(chain.begin(), chain.end());
    const SpriteMask* best = nullptr;
    // Starts below -1, so a mask under another root can still be chosen when nothing closer
    // exists.
    int bestDepth = -2;
    for (const SpriteMask* mask : masks) {
        int depth = -1;  // different roots still share the scene
        // Climbs from the mask until it meets the component's chain. For the chain root, board,
        // piece, a mask elsewhere under board scores 1, and one that shares just the root scores
        // 0.
        for (const Transform* t = mask->transform(); t && depth < 0; t = t->parent()) {
            auto it = std::find(chain.begin(), chain.end(), t);
            if (it != chain.end()) depth = static_cast<int>(it - chain.begin());
        }
        if (depth > bestDepth) {
            bestDepth = depth;
            best = mask;
        }
    }
    return best;
}

}  // namespace Engine
