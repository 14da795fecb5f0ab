/*
 * Builds sprites as a texture, a pixel region clamped into it, and the numbers that turn pixels
 * into world units. The whole-texture overload measures the texture and passes on to the main one.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border, std::string name) {
    std::shared_ptr<Sprite> s(new Sprite());
    if (texture) {
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        const float x0 = std::clamp(rect.x, 0.0f, tw), y0 = std::clamp(rect.y, 0.0f, th);
        // The lower limit is x0 or y0, so the size never turns negative. On a 64-pixel-wide
        // texture, x 50 with width 30 becomes 50 to 64, and x 80 becomes an empty region at 64.
        const float x1 = std::clamp(rect.xMax(), x0, tw), y1 = std::clamp(rect.yMax(), y0, th);
        rect = Rect::MinMax(x0, y0, x1, y1);
    }
    s->_texture = std::move(texture);
    s->_rect = rect;
    s->_pivot = pivot;
    s->_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->_border = border;
    s->_name = std::move(name);
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Vector2 pivot, float pixelsPerUnit) {
    Rect whole = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                         : Rect();
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

Rect Sprite::localBounds() const {
    const Vector2 s = size();
    // With pivot (0.5, 0.5) and size 2 × 1 this gives x -1 to 1 and y -0.5 to 0.5.
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

}  // namespace Engine
