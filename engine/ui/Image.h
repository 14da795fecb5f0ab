#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite (or, without one, a plain rectangle of its colour) drawn over its rectangle:
// - Simple: the sprite stretched over the rectangle (or fitted inside it, keeping its aspect, with preserveAspect;
//   the spare room is shared out by the pivot);
// - Sliced: nine-slice by the sprite's border; corners keep their size (border pixels at 100 canvas units per
//   sprite pixels-per-unit), edges and middle stretch; a rectangle smaller than the borders shrinks them together;
// - Filled: the part fillAmount (0..1) of the sprite, growing from fillOrigin: Horizontal (0 left, 1 right),
//   Vertical (0 bottom, 1 top) or Radial360 (0 bottom, 1 right, 2 top, 3 left; clockwise unless fillClockwise
//   is off). A radial fill is drawn from a masked copy of the sprite, made again only when the amount, origin,
//   direction or sprite change.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr value) { _sprite = std::move(value); }
    Type type() const { return _type; }
    void SetType(Type value) { _type = value; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod value) { _fillMethod = value; }
    int32_t fillOrigin() const { return _fillOrigin; }
    // Out-of-range origins count as 0.
    void SetFillOrigin(int32_t value) { _fillOrigin = value; }
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1 (a non-number counts as 0).
    void SetFillAmount(float value);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    // Sizes the rectangle to the sprite's own size (pixels at 100 canvas units per sprite pixels-per-unit).
    void SetNativeSize();

    void DrawInCanvas(RenderContext& context, const Canvas& canvas) const override;

private:
    Rect DrawArea() const;
    void DrawRadial(RenderContext& context, const Rect& area, Color tint) const;

    SpritePtr _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int32_t _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;

    // The masked copy of a radial fill and what it was made from.
    mutable std::shared_ptr<Texture> _radial;
    mutable const Sprite* _radialSprite = nullptr;
    mutable uint64_t _radialVersion = 0;
    mutable float _radialAmount = -1.0f;
    mutable int32_t _radialOrigin = -1;
    mutable bool _radialClockwise = true;
};

}  // namespace Engine
