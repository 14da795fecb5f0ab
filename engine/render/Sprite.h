#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

// Nine-slice insets of a sprite in pixels.
struct SpriteBorder {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
    bool IsZero() const { return Left == 0.0f && Top == 0.0f && Right == 0.0f && Bottom == 0.0f; }
};

// A region of a texture and how it sits in the world: the pivot (fraction of the region, (0, 0) the bottom-left
// corner, (0.5, 0.5) the centre) is the point placed at the transform's position, and pixelsPerUnit pixels make
// one world unit. Sprites are shared (SpritePtr); the texture lives as long as a sprite of it does.
class Sprite {
public:
    // A sprite over the region rect of texture (pixels, x/y the top-left corner, y downward); the region is
    // clamped into the texture. pixelsPerUnit ≤ 0 counts as 100.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          SpriteBorder border = {}, std::string name = "");
    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    const std::string& name() const { return _name; }
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    // The region in the texture (pixels, top-left origin).
    const Rect& rect() const { return _rect; }
    // The pivot as a fraction of the region, from its bottom-left corner.
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const SpriteBorder& border() const { return _border; }
    // The size in world units (region size ÷ pixels per unit).
    Vector2 size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    // The local rectangle the sprite covers around its pivot, in world units, before the transform.
    Rect localBounds() const;

private:
    Sprite() = default;
    std::string _name;
    std::shared_ptr<const Texture> _texture;
    Rect _rect;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    SpriteBorder _border;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
