#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

// A rectangular mask: renderers whose mask interaction is VisibleInsideMask (their own, or their material's)
// are drawn only inside its world rectangle. The rectangle is the axis-aligned bounds of a box of size() (world
// units before the transform; the sprite's size when a sprite is set and no size) around the object's pivot,
// through the object's transform.
//
// Which mask: among the live masks of the frame, the one that shares the deepest ancestor with the renderer
// (its own object, a parent, a sibling subtree, ...); equal depths go to the first in scene order. So a board's
// mask serves the board's pieces, and a scene with one mask has it serve everyone.
class SpriteMask : public Component {
public:
    // The box size in local units (default 1 × 1).
    Vector2 size() const { return _size; }
    void SetSize(Vector2 value) { _size = value; _hasSize = true; }
    // A sprite whose bounds give the box when no size was set.
    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr value) { _sprite = std::move(value); }

    // The world rectangle it lets through.
    Rect WorldRect() const;
    // The mask among masks that applies to component (rule above), or nullptr when masks is empty.
    static const SpriteMask* FindFor(const Component* component, const std::vector<const SpriteMask*>& masks);

private:
    Vector2 _size{1.0f, 1.0f};
    bool _hasSize = false;
    SpritePtr _sprite;
};

}  // namespace Engine
