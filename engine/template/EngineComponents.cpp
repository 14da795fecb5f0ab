#include "engine/template/EngineComponents.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/AtlasCache.h"
#include "engine/template/ComponentRegistry.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// {"type": "SpriteRenderer", "sprite": "Play/red_0000", "color": "#FFFFFF", "sortingLayer": "UI",
//  "sortingOrder": 200, "flipX": false, "flipY": false, "drawMode": "Sliced", "size": [2, 1],
//  "material": "Gray"}
void DescribeSpriteRenderer(FieldBinder<SpriteRenderer>& b) {
    using Ctx = const TemplateContext&;
    b.Custom("sprite", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
         if (j.is_null()) {
             r.SetSprite(nullptr);
             return true;
         }
         std::string ref;
         if (!JsonRead::String(j, ref, err)) return false;
         SpritePtr sprite = AtlasCache::FindSprite(ref, &err);
         if (!sprite) return false;
         r.SetSprite(sprite);
         return true;
     })
        .Custom("color", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
            Color c;
            if (!JsonRead::Colour(j, c, err)) return false;
            r.SetColor(c);
            return true;
        })
        .Custom("sortingLayer", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
            std::string name;
            if (!JsonRead::String(j, name, err)) return false;
            if (!SortingLayers::Contains(name)) {
                err = "unknown sorting layer '" + name + "'";
                return false;
            }
            r.SetSortingLayerName(name);
            return true;
        })
        .Custom("sortingOrder", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
            int64_t v = 0;
            if (!JsonRead::Int(j, v, err)) return false;
            r.SetSortingOrder(static_cast<int32_t>(v));
            return true;
        })
        .Custom("flipX", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
            bool v = false;
            if (!JsonRead::Bool(j, v, err)) return false;
            r.SetFlipX(v);
            return true;
        })
        .Custom("flipY", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
            bool v = false;
            if (!JsonRead::Bool(j, v, err)) return false;
            r.SetFlipY(v);
            return true;
        })
        .Custom("drawMode", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
            std::string mode;
            if (!JsonRead::String(j, mode, err)) return false;
            if (mode == "Simple") r.SetDrawMode(SpriteDrawMode::Simple);
            else if (mode == "Sliced") r.SetDrawMode(SpriteDrawMode::Sliced);
            else {
                err = "drawMode is \"Simple\" or \"Sliced\", got \"" + mode + "\"";
                return false;
            }
            return true;
        })
        .Custom("size", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
            Vector2 v;
            if (!JsonRead::Vec2(j, v, err)) return false;
            r.SetSize(v);
            return true;
        })
        .Custom("material", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
            std::string name;
            if (!JsonRead::String(j, name, err)) return false;
            auto material = Material::Find(name);
            if (!material) {
                err = "unknown material '" + name + "'";
                return false;
            }
            r.SetMaterial(material);
            return true;
        });
}

}  // namespace

void EngineComponents::RegisterAll() {
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", DescribeSpriteRenderer);
}

}  // namespace Engine
