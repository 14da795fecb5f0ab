/*
 * Tells the component registry which template keys the engine's components accept and how a JSON
 * value reaches them. RegisterAll passes the describing functions to the registry, which runs them
 * at once with a binder; they only store setters under their keys. Those setters run later, when a
 * template value is applied to a component, and the ones written out here return false with a
 * reason in err when the value does not fit. Keys that take a word from a fixed set translate it
 * through a name table or a parser.
 */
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
#include "engine/template/SetterFields.h"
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
    // Static storage keeps the table alive for the whole run, so a stored setter may still refer
    // to it after this function has returned.
    static constexpr Fields::Name<SpriteDrawMode> drawModes[] = {{"Simple", SpriteDrawMode::Simple},
                                                                 {"Sliced", SpriteDrawMode::Sliced}};
    // These keys go through the renderer's setters instead of writing members, so whatever a
    // setter does besides storing the value also happens for templates.
    b.Custom("sprite", Fields::SetSprite(&SpriteRenderer::SetSprite))
        .Custom("color", Fields::Set(&SpriteRenderer::SetColor))
        .Custom("sortingLayer", Fields::SetSortingLayer(&SpriteRenderer::SetSortingLayerName))
        .Custom("sortingOrder", Fields::Set(&SpriteRenderer::SetSortingOrder))
        .Custom("flipX", Fields::Set(&SpriteRenderer::SetFlipX))
        .Custom("flipY", Fields::Set(&SpriteRenderer::SetFlipY))
        .Custom("drawMode", Fields::SetNamed(&SpriteRenderer::SetDrawMode, drawModes))
        .Custom("size", Fields::Set(&SpriteRenderer::SetSize))
        .Custom("material", [](SpriteRenderer& r, const Json& j, Ctx, std::string& err) {
            // The material is looked up before the renderer is touched, so a value that is not a
            // string, or a name that Material::Find does not know, leaves the current material in
            // place. With "material": "Gray" the renderer gets the material found under "Gray".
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

// {"type": "TextRenderer", "text": "+30", "fontSize": 48, "fontStyle": "Bold", "color": "#FFFFFF",
//  "anchor": "MiddleCenter", "alignment": "Center", "lineSpacing": 1, "pixelsPerUnit": 100,
//  "sortingLayer": "UI", "sortingOrder": 300}
void DescribeTextRenderer(FieldBinder<TextRenderer>& b) {
    // Only the alignment names are listed here; font styles and anchors use the tables in Fields.
    // A new TextAlignment value needs a row here before templates can name it.
    static constexpr Fields::Name<TextAlignment> alignments[] = {
        {"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}};
    // fontSize is the one key here that is given bounds, 1 and 1000; the other numbers go to plain
    // Set.
    b.Custom("text", Fields::Set(&TextRenderer::SetText))
        .Custom("fontSize", Fields::SetIn(&TextRenderer::SetFontSize, 1, 1000))
        .Custom("fontStyle", Fields::SetNamed(&TextRenderer::SetFontStyle, Fields::FontStyleNames))
        .Custom("color", Fields::Set(&TextRenderer::SetColor))
        .Custom("anchor", Fields::SetNamed(&TextRenderer::SetAnchor, Fields::AnchorNames))
        .Custom("alignment", Fields::SetNamed(&TextRenderer::SetAlignment, alignments))
        .Custom("lineSpacing", Fields::Set(&TextRenderer::SetLineSpacing))
        .Custom("pixelsPerUnit", Fields::Set(&TextRenderer::SetPixelsPerUnit))
        .Custom("sortingLayer", Fields::SetSortingLayer(&TextRenderer::SetSortingLayerName))
        .Custom("sortingOrder", Fields::Set(&TextRenderer::SetSortingOrder));
}

// {"type": "SpriteMask", "size": [8, 10]} or {"type": "SpriteMask", "sprite": "Common/white"}
void DescribeSpriteMask(FieldBinder<SpriteMask>& b) {
    // The two keys are independent entries, so a template can give either one without the other.
    b.Custom("size", Fields::Set(&SpriteMask::SetSize)).Custom("sprite", Fields::SetSprite(&SpriteMask::SetSprite));
}

// {"type": "MaskHole", "shape": "Ellipse", "size": [3, 2]}: a window in the masks of its parent's subtree.
void DescribeMaskHole(FieldBinder<MaskHole>& b) {
    // The left column is the spelling templates use, so renaming an entry breaks content that
    // holds the old word, while the enum value can be renamed freely.
    static constexpr Fields::Name<MaskHoleShape> shapes[] = {{"Rectangle", MaskHoleShape::Rectangle},
                                                             {"Ellipse", MaskHoleShape::Ellipse}};
    b.Custom("size", Fields::Set(&MaskHole::SetSize)).Custom("shape", Fields::SetNamed(&MaskHole::SetShape, shapes));
}

// {"type": "TweenAnimation", "animationType": "Fade", "toFloat": 0, "duration": 0.6, "ease": "InOutQuart",
//  "loops": -1, "loopType": "Yoyo", "autoPlay": false}; also "useFrom", "fromVector", "toVector",
//  "fromFloat", "fromColor", "toColor", "delay", "relative", "ignoreTimeScale".
void DescribeTweenAnimation(FieldBinder<TweenAnimation>& b) {
    using Ctx = const TemplateContext&;
    // Most keys below use Field, which writes the public member directly and picks the JSON reader
    // from the member's type, so changing a member's type changes what templates must supply. The
    // three word-valued keys use Custom instead: Field would read an enum as a number, and "Fade"
    // would be refused.
    b.Custom("animationType", [](TweenAnimation& a, const Json& j, Ctx, std::string& err) {
         std::string name;
         if (!JsonRead::String(j, name, err)) return false;
         auto type = TweenAnimation::ParseType(name);
         // On an unknown word the function returns before the assignment, so AnimationType keeps
         // its earlier value.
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
            // Easing::Parse decides which spellings count, so an ease it learns becomes usable in
            // templates without a change here. "InOutQuart" is parsed and stored in EaseType; an
            // unknown word leaves EaseType alone.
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
            // Two fixed words need no parser of their own. ReadName is handed LoopKind itself as
            // its target, so no assignment follows; note that the key is loopType while the member
            // is LoopKind.
            static constexpr Fields::Name<LoopType> names[] = {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}};
            return Fields::ReadName(j, names, a.LoopKind, err);
        })
        .Field("relative", &TweenAnimation::Relative)
        .Field("ignoreTimeScale", &TweenAnimation::IgnoreTimeScale)
        .Field("autoPlay", &TweenAnimation::AutoPlay);
}

// {"type": "BoxHitArea", "size": [3, 2.4], "offset": [0, 0], "sortingLayer": "UI", "sortingOrder": 200,
//  "raycastTarget": true}
void DescribeBoxHitArea(FieldBinder<BoxHitArea>& b) {
    // size and offset are separate keys, so a template may move the area without resizing it.
    b.Custom("size", Fields::Set(&BoxHitArea::SetSize))
        .Custom("offset", Fields::Set(&BoxHitArea::SetOffset))
        .Custom("sortingLayer", Fields::SetSortingLayer(&BoxHitArea::SetSortingLayerName))
        .Custom("sortingOrder", Fields::Set(&BoxHitArea::SetSortingOrder))
        .Custom("raycastTarget", Fields::Set(&BoxHitArea::SetRaycastTarget));
}

}  // namespace

// Order matters for types that use FieldBinder::Inherit: it copies the base's fields from the
// registry at that moment and silently copies nothing if the base is absent, so a base must be
// registered above its derived types. Calls back into the registry from here do not start this
// function again, because its flag is already set.
void EngineComponents::RegisterAll() {
    // With no function passed, the type's own static Describe supplies the keys; a type without
    // one is still registered and can be added, but has no fields or methods.
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
    // From here a free function describes the type, so it can name only members that are
    // accessible from outside the class.
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", DescribeSpriteRenderer);
    ComponentRegistry::Register<SpriteMask>("SpriteMask", DescribeSpriteMask);
    ComponentRegistry::Register<MaskHole>("MaskHole", DescribeMaskHole);
    ComponentRegistry::Register<TextRenderer>("TextRenderer", DescribeTextRenderer);
    ComponentRegistry::Register<TweenAnimation>("TweenAnimation", DescribeTweenAnimation);
    ComponentRegistry::Register<BoxHitArea>("BoxHitArea", DescribeBoxHitArea);
    // The UI types come last, so the engine types above can already be found while they register.
    UiComponents::RegisterAll();
}

}  // namespace Engine
