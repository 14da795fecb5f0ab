#pragma once
#include <memory>
#include <string>

#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

// What the shader of a material does with a sprite.
enum class ShaderKind {
    Sprite,      // texture × colour
    SpriteGray,  // texture × colour, then blended toward its luminance by the float "_Gray" (0 colour … 1 grey)
};

// Whether a renderer is cut by a sprite mask (see SpriteMask for which mask).
enum class MaskInteraction {
    None,               // drawn everywhere
    VisibleInsideMask,  // drawn only inside the mask's rectangle; nothing when there is no mask
    VisibleOutsideMask,  // drawn only outside the holes (MaskHole) of its own subtree and its siblings'
};

// A material: a shader kind, a mask interaction and float properties. Renderers share materials
// (std::shared_ptr); per-renderer values go through the renderer's property block. The built-ins, also found by
// name: "Default" (Sprite), "Gray" (SpriteGray), "Mask" (SpriteGray, visible inside the mask), "MaskOutside" (Sprite, visible outside the holes).
class Material {
public:
    static constexpr const char* GrayProperty = "_Gray";

    // A new material.
    static std::shared_ptr<Material> Create(std::string name, ShaderKind shader = ShaderKind::Sprite,
                                            MaskInteraction mask = MaskInteraction::None);
    // The shared built-ins.
    static const std::shared_ptr<Material>& Default();
    static const std::shared_ptr<Material>& Gray();
    static const std::shared_ptr<Material>& Mask();
    static const std::shared_ptr<Material>& MaskOutside();
    // A built-in by name ("Default", "Gray", "Mask"); nullptr (logged) for another name.
    static std::shared_ptr<Material> Find(const std::string& name);

    const std::string& name() const { return _name; }
    ShaderKind shader() const { return _shader; }
    MaskInteraction maskInteraction() const { return _mask; }
    // True when the shader reads "_Gray".
    bool UsesGray() const { return _shader == ShaderKind::SpriteGray; }
    // The material's own values (renderers' property blocks override them).
    void SetFloat(const std::string& name, float value) { _properties.SetFloat(name, value); }
    float GetFloat(const std::string& name) const { return _properties.GetFloat(name); }
    const MaterialPropertyBlock& properties() const { return _properties; }

private:
    Material(std::string name, ShaderKind shader, MaskInteraction mask)
        : _name(std::move(name)), _shader(shader), _mask(mask) {}
    std::string _name;
    ShaderKind _shader;
    MaskInteraction _mask;
    MaterialPropertyBlock _properties;
};

}  // namespace Engine
