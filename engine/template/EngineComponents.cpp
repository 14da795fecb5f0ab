#include "engine/template/EngineComponents.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/BoxHitArea.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/MaskHole.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/template/AtlasCache.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UiComponents.h"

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
            int32_t v = 0;
            if (!JsonRead::Int32(j, v, err)) return false;
            r.SetSortingOrder(v);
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

// A name out of a fixed list, for enumerations written as text.
template <class E, size_t N>
bool ReadName(const Json& j, const std::pair<const char*, E> (&names)[N], E& out, std::string& err) {
    std::string name;
    if (!JsonRead::String(j, name, err)) return false;
    std::string known;
    for (const auto& [n, value] : names) {
        if (name == n) {
            out = value;
            return true;
        }
        known += known.empty() ? n : std::string(", ") + n;
    }
    err = "unknown value \"" + name + "\" (" + known + ")";
    return false;
}

// {"type": "TextRenderer", "text": "+30", "fontSize": 48, "fontStyle": "Bold", "color": "#FFFFFF",
//  "anchor": "MiddleCenter", "alignment": "Center", "lineSpacing": 1, "pixelsPerUnit": 100,
//  "sortingLayer": "UI", "sortingOrder": 300}
void DescribeTextRenderer(FieldBinder<TextRenderer>& b) {
    using Ctx = const TemplateContext&;
    b.Custom("text", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
         std::string v;
         if (!JsonRead::String(j, v, err)) return false;
         t.SetText(std::move(v));
         return true;
     })
        .Custom("fontSize", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
            int64_t v = 0;
            if (!JsonRead::Int(j, v, err)) return false;
            if (v <= 0 || v > 1000) {
                err = "fontSize " + std::to_string(v) + " is outside 1..1000";
                return false;
            }
            t.SetFontSize(static_cast<int32_t>(v));
            return true;
        })
        .Custom("fontStyle", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, FontStyle> names[] = {{"Regular", FontStyle::Regular},
                                                                      {"Bold", FontStyle::Bold}};
            FontStyle v{};
            if (!ReadName(j, names, v, err)) return false;
            t.SetFontStyle(v);
            return true;
        })
        .Custom("color", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
            Color c;
            if (!JsonRead::Colour(j, c, err)) return false;
            t.SetColor(c);
            return true;
        })
        .Custom("anchor", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, TextAnchor> names[] = {
                {"UpperLeft", TextAnchor::UpperLeft},   {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft},   {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}};
            TextAnchor v{};
            if (!ReadName(j, names, v, err)) return false;
            t.SetAnchor(v);
            return true;
        })
        .Custom("alignment", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, TextAlignment> names[] = {
                {"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}};
            TextAlignment v{};
            if (!ReadName(j, names, v, err)) return false;
            t.SetAlignment(v);
            return true;
        })
        .Custom("lineSpacing", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
            float v = 0;
            if (!JsonRead::Float(j, v, err)) return false;
            t.SetLineSpacing(v);
            return true;
        })
        .Custom("pixelsPerUnit", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
            float v = 0;
            if (!JsonRead::Float(j, v, err)) return false;
            t.SetPixelsPerUnit(v);
            return true;
        })
        .Custom("sortingLayer", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
            std::string name;
            if (!JsonRead::String(j, name, err)) return false;
            if (!SortingLayers::Contains(name)) {
                err = "unknown sorting layer '" + name + "'";
                return false;
            }
            t.SetSortingLayerName(name);
            return true;
        })
        .Custom("sortingOrder", [](TextRenderer& t, const Json& j, Ctx, std::string& err) {
            int32_t v = 0;
            if (!JsonRead::Int32(j, v, err)) return false;
            t.SetSortingOrder(v);
            return true;
        });
}

// {"type": "SpriteMask", "size": [8, 10]} or {"type": "SpriteMask", "sprite": "Common/white"}
void DescribeSpriteMask(FieldBinder<SpriteMask>& b) {
    using Ctx = const TemplateContext&;
    b.Custom("size", [](SpriteMask& m, const Json& j, Ctx, std::string& err) {
         Vector2 v;
         if (!JsonRead::Vec2(j, v, err)) return false;
         m.SetSize(v);
         return true;
     }).Custom("sprite", [](SpriteMask& m, const Json& j, Ctx, std::string& err) {
        std::string ref;
        if (!JsonRead::String(j, ref, err)) return false;
        SpritePtr sprite = AtlasCache::FindSprite(ref, &err);
        if (!sprite) return false;
        m.SetSprite(sprite);
        return true;
    });
}

// {"type": "MaskHole", "shape": "Ellipse", "size": [3, 2]}: a window in the masks of its parent's subtree.
void DescribeMaskHole(FieldBinder<MaskHole>& b) {
    using Ctx = const TemplateContext&;
    b.Custom("size", [](MaskHole& m, const Json& j, Ctx, std::string& err) {
         Vector2 v;
         if (!JsonRead::Vec2(j, v, err)) return false;
         m.SetSize(v);
         return true;
     }).Custom("shape", [](MaskHole& m, const Json& j, Ctx, std::string& err) {
        std::string name;
        if (!JsonRead::String(j, name, err)) return false;
        if (name == "Rectangle") {
            m.SetShape(MaskHoleShape::Rectangle);
        } else if (name == "Ellipse") {
            m.SetShape(MaskHoleShape::Ellipse);
        } else {
            err = "unknown shape '" + name + "' (Rectangle or Ellipse)";
            return false;
        }
        return true;
    });
}

// {"type": "TweenAnimation", "animationType": "Fade", "toFloat": 0, "duration": 0.6, "ease": "InOutQuart",
//  "loops": -1, "loopType": "Yoyo", "autoPlay": false}; also "useFrom", "fromVector", "toVector",
//  "fromFloat", "fromColor", "toColor", "delay", "relative", "ignoreTimeScale".
void DescribeTweenAnimation(FieldBinder<TweenAnimation>& b) {
    using Ctx = const TemplateContext&;
    b.Custom("animationType", [](TweenAnimation& a, const Json& j, Ctx, std::string& err) {
         std::string name;
         if (!JsonRead::String(j, name, err)) return false;
         auto type = TweenAnimation::ParseType(name);
         if (!type) {
             err = "unknown animation type \"" + name + "\"";
             return false;
         }
         a.AnimationType = *type;
         return true;
     })
        .Field("useFrom", &TweenAnimation::UseFrom)
        .Field("fromVector", &TweenAnimation::FromVector)
        .Field("toVector", &TweenAnimation::ToVector)
        .Field("fromFloat", &TweenAnimation::FromFloat)
        .Field("toFloat", &TweenAnimation::ToFloat)
        .Field("fromColor", &TweenAnimation::FromColor)
        .Field("toColor", &TweenAnimation::ToColor)
        .Field("duration", &TweenAnimation::Duration)
        .Field("delay", &TweenAnimation::Delay)
        .Custom("ease", [](TweenAnimation& a, const Json& j, Ctx, std::string& err) {
            std::string name;
            if (!JsonRead::String(j, name, err)) return false;
            auto ease = Easing::Parse(name);
            if (!ease) {
                err = "unknown ease \"" + name + "\"";
                return false;
            }
            a.EaseType = *ease;
            return true;
        })
        .Field("loops", &TweenAnimation::Loops)
        .Custom("loopType", [](TweenAnimation& a, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, LoopType> names[] = {{"Restart", LoopType::Restart},
                                                                     {"Yoyo", LoopType::Yoyo}};
            return ReadName(j, names, a.LoopKind, err);
        })
        .Field("relative", &TweenAnimation::Relative)
        .Field("ignoreTimeScale", &TweenAnimation::IgnoreTimeScale)
        .Field("autoPlay", &TweenAnimation::AutoPlay);
}

// {"type": "BoxHitArea", "size": [3, 2.4], "offset": [0, 0], "sortingLayer": "UI", "sortingOrder": 200,
//  "raycastTarget": true}
void DescribeBoxHitArea(FieldBinder<BoxHitArea>& b) {
    using Ctx = const TemplateContext&;
    b.Custom("size", [](BoxHitArea& a, const Json& j, Ctx, std::string& err) {
         Vector2 v;
         if (!JsonRead::Vec2(j, v, err)) return false;
         a.SetSize(v);
         return true;
     })
        .Custom("offset", [](BoxHitArea& a, const Json& j, Ctx, std::string& err) {
            Vector2 v;
            if (!JsonRead::Vec2(j, v, err)) return false;
            a.SetOffset(v);
            return true;
        })
        .Custom("sortingLayer", [](BoxHitArea& a, const Json& j, Ctx, std::string& err) {
            std::string name;
            if (!JsonRead::String(j, name, err)) return false;
            if (!SortingLayers::Contains(name)) {
                err = "unknown sorting layer '" + name + "'";
                return false;
            }
            a.SetSortingLayerName(name);
            return true;
        })
        .Custom("sortingOrder", [](BoxHitArea& a, const Json& j, Ctx, std::string& err) {
            int64_t v = 0;
            if (!JsonRead::Int(j, v, err)) return false;
            a.SetSortingOrder(static_cast<int32_t>(v));
            return true;
        })
        .Custom("raycastTarget", [](BoxHitArea& a, const Json& j, Ctx, std::string& err) {
            bool v = true;
            if (!JsonRead::Bool(j, v, err)) return false;
            a.SetRaycastTarget(v);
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
    ComponentRegistry::Register<SpriteMask>("SpriteMask", DescribeSpriteMask);
    ComponentRegistry::Register<MaskHole>("MaskHole", DescribeMaskHole);
    ComponentRegistry::Register<TextRenderer>("TextRenderer", DescribeTextRenderer);
    ComponentRegistry::Register<TweenAnimation>("TweenAnimation", DescribeTweenAnimation);
    ComponentRegistry::Register<BoxHitArea>("BoxHitArea", DescribeBoxHitArea);
    UiComponents::RegisterAll();
}

}  // namespace Engine
