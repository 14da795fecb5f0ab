#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/IDrawable.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

// How a sprite renderer fills its area.
enum class SpriteDrawMode {
    Simple,  // the sprite at its own size (size() is ignored)
    Sliced,  // nine-slice to size(): corners keep their size, edges and middle stretch (needs a border)
};

// Draws a sprite on its object's transform: the sprite's pivot at the object's position, one world unit per
// pixelsPerUnit pixels, then the transform's rotation and scale. Tint colour (alpha included), flips (mirrored
// about the pivot), sorting layer and order (see SortKey for the draw order), a material (default, gray with the
// "_Gray" float, mask) and per-renderer material values.
class SpriteRenderer : public Component, public IDrawable {
public:
    const SpritePtr& sprite() const { return _sprite; }
    // nullptr draws nothing.
    void SetSprite(SpritePtr value) { _sprite = std::move(value); }
    Color color() const { return _color; }
    void SetColor(Color value) { _color = value; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool value) { _flipX = value; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool value) { _flipY = value; }
    SpriteDrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode value) { _drawMode = value; }
    // The area of Sliced drawing in local units.
    Vector2 size() const { return _size; }
    void SetSize(Vector2 value) { _size = value; }

    // The sorting layer ("Default", "UI", "UITop"; see SortingLayers) and the order within it.
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int32_t sortingLayerValue() const { return _sortingLayerValue; }
    int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t value) { _sortingOrder = value; }

    // The material (never null: nullptr sets the default one).
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> value);
    // The renderer's own mask interaction; when None, the material's applies.
    MaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction value) { _maskInteraction = value; }
    // The interaction in effect (own, else the material's).
    MaskInteraction EffectiveMaskInteraction() const;

    // A per-renderer material value ("_Gray"); it overrides the material's own.
    void SetFloat(const std::string& name, float value) { _properties.SetFloat(name, value); }
    // The renderer's value, else the material's, else 0.
    float GetFloat(const std::string& name) const;
    // Replaces the per-renderer values with a copy of block's (an empty block clears them).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _properties = block; }
    // Copies the per-renderer values into block.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _properties; }
    // The gray amount drawn: "_Gray" clamped to 0..1 when the material reads it, else 0.
    float DrawnGray() const;

    // The world corners of the drawn area: bottom-left, bottom-right, top-right, top-left.
    void GetWorldCorners(Vector3 (&out)[4]) const;
    // The axis-aligned world bounds of the drawn area (empty at the position when there is no sprite).
    Rect bounds() const;

    SortKey GetSortKey() const override;
    void Draw(RenderContext& context) const override;

private:
    Rect LocalArea() const;

    SpritePtr _sprite;
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{1.0f, 1.0f};
    std::string _sortingLayerName = "Default";
    int32_t _sortingLayerValue = 0;
    int32_t _sortingOrder = 0;
    std::shared_ptr<Material> _material = Material::Default();
    MaskInteraction _maskInteraction = MaskInteraction::None;
    MaterialPropertyBlock _properties;
};

}  // namespace Engine
