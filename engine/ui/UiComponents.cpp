#include "engine/ui/UiComponents.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/template/AtlasCache.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

using Json = nlohmann::json;
using Ctx = const TemplateContext&;

template <class E, size_t N>
bool ReadEnum(const Json& j, const std::pair<const char*, E> (&names)[N], E& out, std::string& err) {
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

bool ReadFinite(const Json& j, float& out, std::string& err) {
    if (!JsonRead::Float(j, out, err)) return false;
    if (!std::isfinite(out)) {
        err = "expected a finite number";
        return false;
    }
    return true;
}

bool ApplyRect(Transform& transform, const Json& node, std::string& err) {
    auto* rt = dynamic_cast<RectTransform*>(&transform);
    if (!rt) {
        err = "the object has no rect transform";
        return false;
    }
    if (!node.is_object()) {
        err = "\"rect\" must be an object";
        return false;
    }
    static const char* const known[] = {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition",
                                        "offsetMin", "offsetMax", "rotation", "scale"};
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) {
            err = "unknown rect field \"" + it.key() + "\"";
            return false;
        }
    }
    // Anchors and pivot first: positions and offsets are measured against them.
    Vector2 v;
    auto vec2 = [&](const char* key, auto set) {
        if (!node.contains(key)) return true;
        if (!JsonRead::Vec2(node[key], v, err)) {
            err = std::string(key) + ": " + err;
            return false;
        }
        set(v);
        return true;
    };
    if (!vec2("anchorMin", [&](Vector2 x) { rt->SetAnchorMin(x); })) return false;
    if (!vec2("anchorMax", [&](Vector2 x) { rt->SetAnchorMax(x); })) return false;
    if (!vec2("pivot", [&](Vector2 x) { rt->SetPivot(x); })) return false;
    if (!vec2("sizeDelta", [&](Vector2 x) { rt->SetSizeDelta(x); })) return false;
    if (node.contains("anchoredPosition")) {
        const Json& p = node["anchoredPosition"];
        if (p.is_array() && p.size() == 3) {
            Vector3 v3;
            if (!JsonRead::Vec3(p, v3, err)) return false;
            rt->SetAnchoredPosition3D(v3);
        } else {
            if (!JsonRead::Vec2(p, v, err)) {
                err = "anchoredPosition: " + err;
                return false;
            }
            rt->SetAnchoredPosition(v);
        }
    }
    if (!vec2("offsetMin", [&](Vector2 x) { rt->SetOffsetMin(x); })) return false;
    if (!vec2("offsetMax", [&](Vector2 x) { rt->SetOffsetMax(x); })) return false;
    if (node.contains("rotation")) {
        float r = 0;
        if (!ReadFinite(node["rotation"], r, err)) return false;
        rt->SetLocalRotation(r);
    }
    if (node.contains("scale")) {
        Vector3 s;
        if (!JsonRead::Vec3(node["scale"], s, err)) return false;
        rt->SetLocalScale(s);
    }
    return true;
}

template <class T>
void DescribeGraphic(FieldBinder<T>& b) {
    b.Custom("color", [](T& g, const Json& j, Ctx, std::string& err) {
         Color c;
         if (!JsonRead::Colour(j, c, err)) return false;
         g.SetColor(c);
         return true;
     }).Custom("raycastTarget", [](T& g, const Json& j, Ctx, std::string& err) {
        bool v = true;
        if (!JsonRead::Bool(j, v, err)) return false;
        g.SetRaycastTarget(v);
        return true;
    });
}

void DescribeImage(FieldBinder<Image>& b) {
    DescribeGraphic(b);
    b.Custom("sprite", [](Image& i, const Json& j, Ctx, std::string& err) {
         if (j.is_null()) {
             i.SetSprite(nullptr);
             return true;
         }
         std::string ref;
         if (!JsonRead::String(j, ref, err)) return false;
         SpritePtr sprite = AtlasCache::FindSprite(ref, &err);
         if (!sprite) return false;
         i.SetSprite(sprite);
         return true;
     })
        .Custom("imageType", [](Image& i, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, Image::Type> names[] = {
                {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}};
            Image::Type v{};
            if (!ReadEnum(j, names, v, err)) return false;
            i.SetType(v);
            return true;
        })
        .Custom("fillMethod", [](Image& i, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, Image::FillMethod> names[] = {
                {"Horizontal", Image::FillMethod::Horizontal},
                {"Vertical", Image::FillMethod::Vertical},
                {"Radial360", Image::FillMethod::Radial360}};
            Image::FillMethod v{};
            if (!ReadEnum(j, names, v, err)) return false;
            i.SetFillMethod(v);
            return true;
        })
        .Custom("fillOrigin", [](Image& i, const Json& j, Ctx, std::string& err) {
            int64_t v = 0;
            if (!JsonRead::Int(j, v, err)) return false;
            if (v < 0 || v > 3) {
                err = "fillOrigin " + std::to_string(v) + " is outside 0..3";
                return false;
            }
            i.SetFillOrigin(static_cast<int32_t>(v));
            return true;
        })
        .Custom("fillAmount", [](Image& i, const Json& j, Ctx, std::string& err) {
            float v = 0;
            if (!ReadFinite(j, v, err)) return false;
            i.SetFillAmount(v);
            return true;
        })
        .Custom("fillClockwise", [](Image& i, const Json& j, Ctx, std::string& err) {
            bool v = true;
            if (!JsonRead::Bool(j, v, err)) return false;
            i.SetFillClockwise(v);
            return true;
        })
        .Custom("preserveAspect", [](Image& i, const Json& j, Ctx, std::string& err) {
            bool v = false;
            if (!JsonRead::Bool(j, v, err)) return false;
            i.SetPreserveAspect(v);
            return true;
        })
        .Custom("nativeSize", [](Image& i, const Json& j, Ctx, std::string& err) {
            bool v = false;
            if (!JsonRead::Bool(j, v, err)) return false;
            if (v) i.SetNativeSize();
            return true;
        });
}

void DescribeText(FieldBinder<Text>& b) {
    DescribeGraphic(b);
    b.Custom("text", [](Text& t, const Json& j, Ctx, std::string& err) {
         std::string v;
         if (!JsonRead::String(j, v, err)) return false;
         t.SetText(std::move(v));
         return true;
     })
        .Custom("fontSize", [](Text& t, const Json& j, Ctx, std::string& err) {
            int64_t v = 0;
            if (!JsonRead::Int(j, v, err)) return false;
            if (v <= 0 || v > 1000) {
                err = "fontSize " + std::to_string(v) + " is outside 1..1000";
                return false;
            }
            t.SetFontSize(static_cast<int32_t>(v));
            return true;
        })
        .Custom("fontStyle", [](Text& t, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, FontStyle> names[] = {{"Regular", FontStyle::Regular},
                                                                      {"Bold", FontStyle::Bold}};
            FontStyle v{};
            if (!ReadEnum(j, names, v, err)) return false;
            t.SetFontStyle(v);
            return true;
        })
        .Custom("alignment", [](Text& t, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, TextAnchor> names[] = {
                {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}};
            TextAnchor v{};
            if (!ReadEnum(j, names, v, err)) return false;
            t.SetAlignment(v);
            return true;
        })
        .Custom("horizontalOverflow", [](Text& t, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, HorizontalWrapMode> names[] = {
                {"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
            HorizontalWrapMode v{};
            if (!ReadEnum(j, names, v, err)) return false;
            t.SetHorizontalOverflow(v);
            return true;
        })
        .Custom("verticalOverflow", [](Text& t, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, VerticalWrapMode> names[] = {
                {"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}};
            VerticalWrapMode v{};
            if (!ReadEnum(j, names, v, err)) return false;
            t.SetVerticalOverflow(v);
            return true;
        })
        .Custom("lineSpacing", [](Text& t, const Json& j, Ctx, std::string& err) {
            float v = 1;
            if (!ReadFinite(j, v, err)) return false;
            t.SetLineSpacing(v);
            return true;
        })
        .Custom("richText", [](Text& t, const Json& j, Ctx, std::string& err) {
            bool v = true;
            if (!JsonRead::Bool(j, v, err)) return false;
            t.SetSupportRichText(v);
            return true;
        });
}

template <class T>
void DescribeSelectable(FieldBinder<T>& b) {
    b.Custom("interactable", [](T& s, const Json& j, Ctx, std::string& err) {
         bool v = true;
         if (!JsonRead::Bool(j, v, err)) return false;
         s.SetInteractable(v);
         return true;
     })
        .Custom("transition", [](T& s, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, Selectable::Transition> names[] = {
                {"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}};
            Selectable::Transition v{};
            if (!ReadEnum(j, names, v, err)) return false;
            s.SetTransition(v);
            return true;
        })
        .Custom("targetGraphic", [](T& s, const Json& j, Ctx ctx, std::string& err) {
            Ref<Graphic> g;
            if (!FieldBinder<T>::Read(j, g, ctx, err)) return false;
            s.SetTargetGraphic(g.Get());
            return true;
        })
        .Custom("colors", [](T& s, const Json& j, Ctx, std::string& err) {
            if (!j.is_object()) {
                err = "colors must be an object";
                return false;
            }
            ColorBlock block = s.colors();
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string& k = it.key();
                Color* c = k == "normalColor"        ? &block.normalColor
                           : k == "highlightedColor" ? &block.highlightedColor
                           : k == "pressedColor"     ? &block.pressedColor
                           : k == "selectedColor"    ? &block.selectedColor
                           : k == "disabledColor"    ? &block.disabledColor
                                                     : nullptr;
                if (c) {
                    if (!JsonRead::Colour(*it, *c, err)) return false;
                } else if (k == "colorMultiplier" || k == "fadeDuration") {
                    float v = 0;
                    if (!ReadFinite(*it, v, err)) return false;
                    if (v < 0 || (k == "colorMultiplier" && v > 5)) {
                        err = k + " is out of range";
                        return false;
                    }
                    (k == "colorMultiplier" ? block.colorMultiplier : block.fadeDuration) = v;
                } else {
                    err = "unknown colour field \"" + k + "\"";
                    return false;
                }
            }
            s.SetColors(block);
            return true;
        });
}

void DescribeCanvas(FieldBinder<Canvas>& b) {
    b.Custom("sortingLayer", [](Canvas& c, const Json& j, Ctx, std::string& err) {
         std::string name;
         if (!JsonRead::String(j, name, err)) return false;
         if (!SortingLayers::Contains(name)) {
             err = "unknown sorting layer '" + name + "'";
             return false;
         }
         c.SetSortingLayerName(name);
         return true;
     })
        .Custom("sortingOrder", [](Canvas& c, const Json& j, Ctx, std::string& err) {
            int64_t v = 0;
            if (!JsonRead::Int(j, v, err)) return false;
            c.SetSortingOrder(static_cast<int32_t>(v));
            return true;
        })
        .Custom("overrideSorting", [](Canvas& c, const Json& j, Ctx, std::string& err) {
            bool v = false;
            if (!JsonRead::Bool(j, v, err)) return false;
            c.SetOverrideSorting(v);
            return true;
        })
        .Custom("renderMode", [](Canvas& c, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, CanvasRenderMode> names[] = {
                {"WorldSpace", CanvasRenderMode::WorldSpace}, {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera}};
            CanvasRenderMode v{};
            if (!ReadEnum(j, names, v, err)) return false;
            c.SetRenderMode(v);
            return true;
        })
        .Custom("planeDistance", [](Canvas& c, const Json& j, Ctx, std::string& err) {
            float v = 0;
            if (!ReadFinite(j, v, err)) return false;
            c.SetPlaneDistance(v);
            return true;
        });
}

void DescribeScaler(FieldBinder<CanvasScaler>& b) {
    b.Custom("referenceResolution", [](CanvasScaler& s, const Json& j, Ctx, std::string& err) {
         Vector2 v;
         if (!JsonRead::Vec2(j, v, err)) return false;
         if (!(v.x >= 1 && v.y >= 1)) {
             err = "referenceResolution needs sides of at least 1";
             return false;
         }
         s.SetReferenceResolution(v);
         return true;
     }).Custom("matchWidthOrHeight", [](CanvasScaler& s, const Json& j, Ctx, std::string& err) {
        float v = 0;
        if (!ReadFinite(j, v, err)) return false;
        if (v < 0 || v > 1) {
            err = "matchWidthOrHeight is outside 0..1";
            return false;
        }
        s.SetMatchWidthOrHeight(v);
        return true;
    });
}

void DescribeGroup(FieldBinder<CanvasGroup>& b) {
    b.Custom("alpha", [](CanvasGroup& g, const Json& j, Ctx, std::string& err) {
         float v = 1;
         if (!ReadFinite(j, v, err)) return false;
         g.SetAlpha(v);
         return true;
     })
        .Custom("interactable", [](CanvasGroup& g, const Json& j, Ctx, std::string& err) {
            bool v = true;
            if (!JsonRead::Bool(j, v, err)) return false;
            g.SetInteractable(v);
            return true;
        })
        .Custom("blocksRaycasts", [](CanvasGroup& g, const Json& j, Ctx, std::string& err) {
            bool v = true;
            if (!JsonRead::Bool(j, v, err)) return false;
            g.SetBlocksRaycasts(v);
            return true;
        })
        .Custom("ignoreParentGroups", [](CanvasGroup& g, const Json& j, Ctx, std::string& err) {
            bool v = false;
            if (!JsonRead::Bool(j, v, err)) return false;
            g.SetIgnoreParentGroups(v);
            return true;
        });
}

template <class T, class R>
auto RefField(void (T::*set)(R*)) {
    return [set](T& o, const Json& j, Ctx ctx, std::string& err) {
        if (j.is_null()) {
            (o.*set)(nullptr);
            return true;
        }
        Ref<R> r;
        if (!FieldBinder<T>::Read(j, r, ctx, err)) return false;
        (o.*set)(r.Get());
        return true;
    };
}

template <class T>
auto BoolField(void (T::*set)(bool)) {
    return [set](T& o, const Json& j, Ctx, std::string& err) {
        bool v = false;
        if (!JsonRead::Bool(j, v, err)) return false;
        (o.*set)(v);
        return true;
    };
}

template <class T>
auto FloatField(void (T::*set)(float), float lo, float hi) {
    return [set, lo, hi](T& o, const Json& j, Ctx, std::string& err) {
        float v = 0;
        if (!ReadFinite(j, v, err)) return false;
        if (v < lo || v > hi) {
            err = "value " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi);
            return false;
        }
        (o.*set)(v);
        return true;
    };
}

bool ReadAnchor(const Json& j, TextAnchor& v, std::string& err) {
    static const std::pair<const char*, TextAnchor> names[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return ReadEnum(j, names, v, err);
}

template <class T>
void DescribeLayoutGroup(FieldBinder<T>& b) {
    b.Custom("padding",
             [](T& g, const Json& j, Ctx, std::string& err) {
                 if (!j.is_array() || j.size() != 4) {
                     err = "padding must be [left, right, top, bottom]";
                     return false;
                 }
                 float v[4];
                 for (size_t i = 0; i < 4; ++i) {
                     if (!ReadFinite(j[i], v[i], err)) return false;
                 }
                 g.SetPadding({v[0], v[1], v[2], v[3]});
                 return true;
             })
        .Custom("spacing", FloatField<T>(&T::SetSpacing, -10000.0f, 10000.0f))
        .Custom("childAlignment",
                [](T& g, const Json& j, Ctx, std::string& err) {
                    TextAnchor a{};
                    if (!ReadAnchor(j, a, err)) return false;
                    g.SetChildAlignment(a);
                    return true;
                })
        .Custom("childControlWidth", BoolField<T>(&T::SetChildControlWidth))
        .Custom("childControlHeight", BoolField<T>(&T::SetChildControlHeight))
        .Custom("childForceExpandWidth", BoolField<T>(&T::SetChildForceExpandWidth))
        .Custom("childForceExpandHeight", BoolField<T>(&T::SetChildForceExpandHeight));
}

void DescribeToggle(FieldBinder<Toggle>& b) {
    DescribeSelectable(b);
    b.Custom("isOn", BoolField<Toggle>(&Toggle::SetIsOnWithoutNotify))
        .Custom("graphic", RefField<Toggle, Graphic>(&Toggle::SetGraphic))
        .Custom("group", RefField<Toggle, ToggleGroup>(&Toggle::SetGroup));
}

void DescribeScrollRect(FieldBinder<ScrollRect>& b) {
    b.Custom("content", RefField<ScrollRect, RectTransform>(&ScrollRect::SetContent))
        .Custom("viewport", RefField<ScrollRect, RectTransform>(&ScrollRect::SetViewport))
        .Custom("horizontal", BoolField<ScrollRect>(&ScrollRect::SetHorizontal))
        .Custom("vertical", BoolField<ScrollRect>(&ScrollRect::SetVertical))
        .Custom("inertia", BoolField<ScrollRect>(&ScrollRect::SetInertia))
        .Custom("decelerationRate", FloatField<ScrollRect>(&ScrollRect::SetDecelerationRate, 0.0f, 1.0f))
        .Custom("scrollSensitivity", FloatField<ScrollRect>(&ScrollRect::SetScrollSensitivity, 0.0f, 10000.0f))
        .Custom("movementType", [](ScrollRect& s, const Json& j, Ctx, std::string& err) {
            static const std::pair<const char*, ScrollRect::MovementType> names[] = {
                {"Unrestricted", ScrollRect::MovementType::Unrestricted},
                {"Clamped", ScrollRect::MovementType::Clamped}};
            ScrollRect::MovementType v{};
            if (!ReadEnum(j, names, v, err)) return false;
            s.SetMovementType(v);
            return true;
        });
}

void DescribeFitter(FieldBinder<ContentSizeFitter>& b) {
    static const std::pair<const char*, ContentSizeFitter::FitMode> names[] = {
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
    b.Custom("horizontalFit", [](ContentSizeFitter& f, const Json& j, Ctx, std::string& err) {
         ContentSizeFitter::FitMode v{};
         if (!ReadEnum(j, names, v, err)) return false;
         f.SetHorizontalFit(v);
         return true;
     }).Custom("verticalFit", [](ContentSizeFitter& f, const Json& j, Ctx, std::string& err) {
        ContentSizeFitter::FitMode v{};
        if (!ReadEnum(j, names, v, err)) return false;
        f.SetVerticalFit(v);
        return true;
    });
}

void DescribeLayoutElement(FieldBinder<LayoutElement>& b) {
    b.Custom("preferredWidth", FloatField<LayoutElement>(&LayoutElement::SetPreferredWidth, -1.0f, 100000.0f))
        .Custom("preferredHeight", FloatField<LayoutElement>(&LayoutElement::SetPreferredHeight, -1.0f, 100000.0f))
        .Custom("ignoreLayout", BoolField<LayoutElement>(&LayoutElement::SetIgnoreLayout));
}

void DescribeDropdown(FieldBinder<Dropdown>& b) {
    DescribeSelectable(b);
    b.Custom("template", RefField<Dropdown, RectTransform>(&Dropdown::SetTemplate))
        .Custom("captionText", RefField<Dropdown, Text>(&Dropdown::SetCaptionText))
        .Custom("captionImage", RefField<Dropdown, Image>(&Dropdown::SetCaptionImage))
        .Custom("options",
                [](Dropdown& d, const Json& j, Ctx, std::string& err) {
                    if (!j.is_array()) {
                        err = "options must be a list of texts";
                        return false;
                    }
                    std::vector<std::string> texts;
                    for (const Json& o : j) {
                        std::string t;
                        if (!JsonRead::String(o, t, err)) return false;
                        texts.push_back(std::move(t));
                    }
                    d.ClearOptions();
                    d.AddOptions(texts);
                    return true;
                })
        .Custom("value", [](Dropdown& d, const Json& j, Ctx, std::string& err) {
            int64_t v = 0;
            if (!JsonRead::Int(j, v, err)) return false;
            if (v < 0 || v > 100000) {
                err = "value " + std::to_string(v) + " is out of range";
                return false;
            }
            d.SetValueWithoutNotify(static_cast<int32_t>(v));
            return true;
        });
}

void DescribeDropdownItem(FieldBinder<DropdownItem>& b) {
    b.Custom("text", RefField<DropdownItem, Text>(&DropdownItem::SetText))
        .Custom("image", RefField<DropdownItem, Image>(&DropdownItem::SetImage))
        .Custom("toggle", RefField<DropdownItem, Toggle>(&DropdownItem::SetToggle));
}

template <class T>
void DescribeInputFieldOf(FieldBinder<T>& b) {
    DescribeSelectable(b);
    b.Custom("textComponent", RefField<T, Text>(&T::SetTextComponent))
        .Custom("placeholder", RefField<T, Graphic>(&T::SetPlaceholder))
        .Custom("text",
                [](T& f, const Json& j, Ctx, std::string& err) {
                    std::string v;
                    if (!JsonRead::String(j, v, err)) return false;
                    f.SetTextWithoutNotify(v);
                    return true;
                })
        .Custom("characterLimit",
                [](T& f, const Json& j, Ctx, std::string& err) {
                    int64_t v = 0;
                    if (!JsonRead::Int(j, v, err)) return false;
                    if (v < 0 || v > 100000) {
                        err = "characterLimit " + std::to_string(v) + " is outside 0..100000";
                        return false;
                    }
                    f.SetCharacterLimit(static_cast<int32_t>(v));
                    return true;
                })
        .Custom("caretColor", [](T& f, const Json& j, Ctx, std::string& err) {
            Color c;
            if (!JsonRead::Colour(j, c, err)) return false;
            f.SetCaretColor(c);
            return true;
        });
}

}  // namespace

void UiComponents::RegisterAll() {
    ComponentRegistry::RegisterTransformKind(
        "rect", {[](const std::string& name, Transform* parent) {
                     return GameObject::CreateWith<RectTransform>(name, parent);
                 },
                 ApplyRect});
    ComponentRegistry::Register<Canvas>("Canvas", DescribeCanvas);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler", DescribeScaler);
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", DescribeGroup);
    ComponentRegistry::Register<Image>("Image", DescribeImage);
    ComponentRegistry::Register<Text>("Text", DescribeText);
    ComponentRegistry::Register<RaycastGraphic>("RaycastGraphic", [](FieldBinder<RaycastGraphic>& b) { DescribeGraphic(b); });
    ComponentRegistry::Register<Selectable>("Selectable", [](FieldBinder<Selectable>& b) { DescribeSelectable(b); });
    ComponentRegistry::Register<Button>("Button", [](FieldBinder<Button>& b) { DescribeSelectable(b); });
    ComponentRegistry::Register<Toggle>("Toggle", DescribeToggle);
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", [](FieldBinder<ToggleGroup>& b) {
        b.Custom("allowSwitchOff", BoolField<ToggleGroup>(&ToggleGroup::SetAllowSwitchOff));
    });
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<ScrollRect>("ScrollRect", DescribeScrollRect);
    ComponentRegistry::Register<LayoutElement>("LayoutElement", DescribeLayoutElement);
    ComponentRegistry::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", [](FieldBinder<VerticalLayoutGroup>& b) { DescribeLayoutGroup(b); });
    ComponentRegistry::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", [](FieldBinder<HorizontalLayoutGroup>& b) { DescribeLayoutGroup(b); });
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter", DescribeFitter);
    ComponentRegistry::Register<Dropdown>("Dropdown", DescribeDropdown);
    ComponentRegistry::Register<DropdownItem>("DropdownItem", DescribeDropdownItem);
    ComponentRegistry::Register<InputField>("InputField", [](FieldBinder<InputField>& b) { DescribeInputFieldOf(b); });
}

}  // namespace Engine
