/*
 * Creates materials and hands out the four built-ins, each made on first request and then shared,
 * so a float set on one reaches every renderer that uses it without overriding that value.
 */
#include "engine/render/Material.h"

#include "engine/Log.h"

namespace Engine {

std::shared_ptr<Material> Material::Create(std::string name, ShaderKind shader, MaskInteraction mask) {
    // std::make_shared could not reach the private constructor.
    return std::shared_ptr<Material>(new Material(std::move(name), shader, mask));
}

const std::shared_ptr<Material>& Material::Default() {
    // A function-local static is initialised once, even when first calls run concurrently.
    static const std::shared_ptr<Material> m = Create("Default");
    return m;
}

const std::shared_ptr<Material>& Material::Gray() {
    static const std::shared_ptr<Material> m = Create("Gray", ShaderKind::SpriteGray);
    return m;
}

const std::shared_ptr<Material>& Material::Mask() {
    static const std::shared_ptr<Material> m =
        Create("Mask", ShaderKind::SpriteGray, MaskInteraction::VisibleInsideMask);
    return m;
}

const std::shared_ptr<Material>& Material::MaskOutside() {
    static const std::shared_ptr<Material> m =
        Create("MaskOutside", ShaderKind::Sprite, MaskInteraction::VisibleOutsideMask);
    return m;
}

// Names must match exactly, case included, and callers have to handle nullptr.
std::shared_ptr<Material> Material::Find(const std::string& name) {
    if (name == "Default") return Default();
    if (name == "Gray") return Gray();
    if (name == "Mask") return Mask();
    if (name == "MaskOutside") return MaskOutside();
    Log::Error("[Material] No material \"" + name + "\"");
    return nullptr;
}

}  // namespace Engine
