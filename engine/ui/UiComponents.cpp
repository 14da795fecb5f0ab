/*
 * Maps fields of JSON templates onto setter calls of the canvas widgets. Each Describe function
 * binds field names to setters on a FieldBinder, and the templated ones let several widget types
 * share one field list. ApplyRect does the same job for the rect transform, but walks its JSON
 * object itself. UiComponents::RegisterAll hands the functions to ComponentRegistry under the type
 * names that templates write. The parsers written out here report a bad value by filling err and
 * returning false; those that read several parts collect them first and call the setter once at
 * the end, while ApplyRect sets as it reads.
 */
#include "engine/ui/UiComponents.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/template/AtlasCache.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/SetterFields.h"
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
using Fields::ReadFinite;

// Setters run in the fixed order below, whatever the order of keys in the JSON. An unknown key is
// refused before the first setter runs, so it changes nothing; a bad value found later returns
// false with the fields before it already set.
bool ApplyRect(Transform& transform, const Json& node, std::string& err) {
    // The signature takes any Transform, so the cast can give null for an object made without a
    // RectTransform. That case becomes an error text instead of a null access further down.
    auto* rt = dynamic_cast<RectTransform*>(&transform);
    if (!rt) {
        err = "the object has no rect transform";
        return false;
    }
    // Must come before the loop: key() on an iterator is valid just for JSON objects and throws
    // for arrays and plain values. An empty object passes and sets nothing.
    if (!node.is_object()) {
        err = "\"rect\" must be an object";
        return false;
    }
    static const char* const known[] = {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition",
                                        "offsetMin", "offsetMax", "rotation", "scale"};
    // Refusing unknown keys turns a misspelling into an error. The match is exact and
    // case-sensitive: "pivot" passes, "Pivot" is refused. A new field needs an entry in the list
    // above as well as its setter call below.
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
    // Reads one optional two-component field. A missing key counts as success and calls no setter.
    // On a bad value the reader's message gets the key in front, as in "pivot: ...". The scratch
    // vector v is shared by all calls, which is fine because set receives a copy.
    auto vec2 = [&](const char* key, auto set) {
        // This test has to stay ahead of node[key]: on a const JSON object, operator[] with an
        // absent key is undefined behaviour.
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
        // An array of exactly three numbers selects the 3D setter: [10, 20, 5] also sets z to 5.
        // Anything else, [10, 20] or a wrong type alike, goes to the two-component reader, which
        // accepts it or supplies the error.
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
    // The offsets are set after sizeDelta and anchoredPosition, so in a node that gives both forms
    // the offset setters have the last word. Moving these lines up would change which form wins.
    if (!vec2("offsetMin", [&](Vector2 x) { rt->SetOffsetMin(x); })) return false;
    if (!vec2("offsetMax", [&](Vector2 x) { rt->SetOffsetMax(x); })) return false;
    // Rotation is one number, in contrast to scale, which is read as three components.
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

// Fields shared by Image, Text and RaycastGraphic. T needs SetColor and SetRaycastTarget as its
// own or inherited members; a type without them fails to compile.
template <class T>
void DescribeGraphic(FieldBinder<T>& b) {
    b.Custom("color", Fields::Set(&T::SetColor)).Custom("raycastTarget", Fields::Set(&T::SetRaycastTarget));
}

// The strings in the two tables are what templates write. Renaming an enum value is harmless as
// long as its string stays, whereas changing a string breaks the templates that use it. An
// Image::Type or FillMethod value without a row here cannot be chosen from a template.
void DescribeImage(FieldBinder<Image>& b) {
    static constexpr Fields::Name<Image::Type> types[] = {
        {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}};
    static constexpr Fields::Name<Image::FillMethod> fillMethods[] = {{"Horizontal", Image::FillMethod::Horizontal},
                                                                      {"Vertical", Image::FillMethod::Vertical},
                                                                      {"Radial360", Image::FillMethod::Radial360}};
    DescribeGraphic(b);
    // fillOrigin is bound with the limits 0 and 3. fillAmount is bound without limits, so any
    // range it has must come from SetFillAmount.
    b.Custom("sprite", Fields::SetSprite(&Image::SetSprite))
        .Custom("imageType", Fields::SetNamed(&Image::SetType, types))
        .Custom("fillMethod", Fields::SetNamed(&Image::SetFillMethod, fillMethods))
        .Custom("fillOrigin", Fields::SetIn(&Image::SetFillOrigin, 0, 3))
        .Custom("fillAmount", Fields::Set(&Image::SetFillAmount))
        .Custom("fillClockwise", Fields::Set(&Image::SetFillClockwise))
        .Custom("preserveAspect", Fields::Set(&Image::SetPreserveAspect))
        .Custom("nativeSize", [](Image& i, const Json& j, Ctx, std::string& err) {
            // nativeSize is a command more than a stored property: true calls SetNativeSize once,
            // false is accepted and does nothing. It does not undo an earlier sizing.
            bool v = false;
            if (!JsonRead::Bool(j, v, err)) return false;
            if (v) i.SetNativeSize();
            return true;
        });
}

// Both wrap tables contain "Overflow", but for two different enums, so they can't be merged. Font
// styles and alignment use the name tables in Fields; the alignment names are the same ones the
// layout groups use for childAlignment. fontSize is bound with the limits 1 and 1000.
void DescribeText(FieldBinder<Text>& b) {
    static constexpr Fields::Name<HorizontalWrapMode> horizontal[] = {{"Wrap", HorizontalWrapMode::Wrap},
                                                                      {"Overflow", HorizontalWrapMode::Overflow}};
    static constexpr Fields::Name<VerticalWrapMode> vertical[] = {{"Truncate", VerticalWrapMode::Truncate},
                                                                  {"Overflow", VerticalWrapMode::Overflow}};
    DescribeGraphic(b);
    b.Custom("text", Fields::Set(&Text::SetText))
        .Custom("fontSize", Fields::SetIn(&Text::SetFontSize, 1, 1000))
        .Custom("fontStyle", Fields::SetNamed(&Text::SetFontStyle, Fields::FontStyleNames))
        .Custom("alignment", Fields::SetNamed(&Text::SetAlignment, Fields::AnchorNames))
        .Custom("horizontalOverflow", Fields::SetNamed(&Text::SetHorizontalOverflow, horizontal))
        .Custom("verticalOverflow", Fields::SetNamed(&Text::SetVerticalOverflow, vertical))
        .Custom("lineSpacing", Fields::Set(&Text::SetLineSpacing))
        .Custom("richText", Fields::Set(&Text::SetSupportRichText));
}

// Fields shared by Selectable, Button, Toggle, Dropdown and InputField. The last three add their
// own fields after calling this, so a field bound here reaches all five types.
template <class T>
void DescribeSelectable(FieldBinder<T>& b) {
    static constexpr Fields::Name<Selectable::Transition> transitions[] = {
        {"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}};
    b.Custom("interactable", Fields::Set(&T::SetInteractable))
        .Custom("transition", Fields::SetNamed(&T::SetTransition, transitions))
        .Custom("targetGraphic", Fields::SetRef(&T::SetTargetGraphic))
        .Custom("colors", [](T& s, const Json& j, Ctx, std::string& err) {
            if (!j.is_object()) {
                err = "colors must be an object";
                return false;
            }
            // Starts from the present colours, so keys left out keep their values:
            // {"pressedColor": "#C8C8C8"} changes that one colour alone. All edits go into this
            // local copy, and an error return drops it, leaving the selectable as it was.
            ColorBlock block = s.colors();
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string& k = it.key();
                // Points c at the member of the copy that the key names. Null means the key is no
                // colour: it is then either one of the two numbers handled below or an unknown
                // field.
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
                    // Zero is allowed for both numbers. The upper limit of 5 holds for
                    // colorMultiplier alone: 5 passes and 5.5 is refused, while a fadeDuration of
                    // 5.5 is accepted.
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
            // Reached once every key has been read without error, so the new block is applied in
            // one call and never half filled.
            s.SetColors(block);
            return true;
        });
}

// Templates can choose between two render modes. The sorting layer has a binder of its own, while
// sortingOrder and planeDistance are bound without limits here.
void DescribeCanvas(FieldBinder<Canvas>& b) {
    static constexpr Fields::Name<CanvasRenderMode> modes[] = {
        {"WorldSpace", CanvasRenderMode::WorldSpace}, {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera}};
    b.Custom("sortingLayer", Fields::SetSortingLayer(&Canvas::SetSortingLayerName))
        .Custom("sortingOrder", Fields::Set(&Canvas::SetSortingOrder))
        .Custom("overrideSorting", Fields::Set(&Canvas::SetOverrideSorting))
        .Custom("renderMode", Fields::SetNamed(&Canvas::SetRenderMode, modes))
        .Custom("planeDistance", Fields::Set(&Canvas::SetPlaneDistance));
}

void DescribeScaler(FieldBinder<CanvasScaler>& b) {
    b.Custom("referenceResolution", [](CanvasScaler& s, const Json& j, Ctx, std::string& err) {
         Vector2 v;
         if (!JsonRead::Vec2(j, v, err)) return false;
         // Written as a negated "at least" test so that a NaN side is refused too, since
         // comparisons with NaN are false; "v.x < 1 || v.y < 1" would let it through. [1, 1]
         // passes, [1080, 0.5] does not.
         if (!(v.x >= 1 && v.y >= 1)) {
             err = "referenceResolution needs sides of at least 1";
             return false;
         }
         s.SetReferenceResolution(v);
         return true;
     }).Custom("matchWidthOrHeight", Fields::SetIn(&CanvasScaler::SetMatchWidthOrHeight, 0.0f, 1.0f));
}

// Each field goes straight to its setter; alpha gets no limits here, unlike the match value of the
// scaler above.
void DescribeGroup(FieldBinder<CanvasGroup>& b) {
    b.Custom("alpha", Fields::Set(&CanvasGroup::SetAlpha))
        .Custom("interactable", Fields::Set(&CanvasGroup::SetInteractable))
        .Custom("blocksRaycasts", Fields::Set(&CanvasGroup::SetBlocksRaycasts))
        .Custom("ignoreParentGroups", Fields::Set(&CanvasGroup::SetIgnoreParentGroups));
}

// One field list for the vertical and the horizontal group, so both accept the same keys and a
// change here affects both. Spacing is bound with limits of -10000 and 10000, which leaves room
// for negative spacing.
template <class T>
void DescribeLayoutGroup(FieldBinder<T>& b) {
    b.Custom("padding",
             [](T& g, const Json& j, Ctx, std::string& err) {
                 // The length is checked first because the loop below reads indices 0 to 3 without
                 // looking at the size.
                 if (!j.is_array() || j.size() != 4) {
                     err = "padding must be [left, right, top, bottom]";
                     return false;
                 }
                 // All four numbers are read before SetPadding is called, so one bad entry leaves
                 // the padding unchanged. The order is that of the error text: [10, 20, 5, 0]
                 // means left 10, right 20, top 5, bottom 0.
                 float v[4];
                 for (size_t i = 0; i < 4; ++i) {
                     if (!ReadFinite(j[i], v[i], err)) return false;
                 }
                 g.SetPadding({v[0], v[1], v[2], v[3]});
                 return true;
             })
        .Custom("spacing", Fields::SetIn(&T::SetSpacing, -10000.0f, 10000.0f))
        .Custom("childAlignment",
Fields::SetNamed(&T::SetChildAlignment, Fields::AnchorNames))
        .Custom("childControlWidth", Fields::Set(&T::SetChildControlWidth))
        .Custom("childControlHeight", Fields::Set(&T::SetChildControlHeight))
        .Custom("childForceExpandWidth", Fields::Set(&T::SetChildForceExpandWidth))
        .Custom("childForceExpandHeight", Fields::Set(&T::SetChildForceExpandHeight));
}

void DescribeToggle(FieldBinder<Toggle>& b) {
    DescribeSelectable(b);
    // Bound to the WithoutNotify setter, as are a dropdown's value and an input field's text.
    // Binding a notifying setter instead could make listeners run while a template is still being
    // applied.
    b.Custom("isOn", Fields::Set(&Toggle::SetIsOnWithoutNotify))
        .Custom("graphic", Fields::SetRef(&Toggle::SetGraphic))
        .Custom("group", Fields::SetRef(&Toggle::SetGroup));
}

// content and viewport are references to other objects of the template. decelerationRate is bound
// with the limits 0 and 1, scrollSensitivity with 0 and 10000. A movement type needs a row in the
// table before a template can name it.
void DescribeScrollRect(FieldBinder<ScrollRect>& b) {
    static constexpr Fields::Name<ScrollRect::MovementType> movementTypes[] = {
        {"Unrestricted", ScrollRect::MovementType::Unrestricted}, {"Clamped", ScrollRect::MovementType::Clamped}};
    b.Custom("content", Fields::SetRef(&ScrollRect::SetContent))
        .Custom("viewport", Fields::SetRef(&ScrollRect::SetViewport))
        .Custom("horizontal", Fields::Set(&ScrollRect::SetHorizontal))
        .Custom("vertical", Fields::Set(&ScrollRect::SetVertical))
        .Custom("inertia", Fields::Set(&ScrollRect::SetInertia))
        .Custom("decelerationRate", Fields::SetIn(&ScrollRect::SetDecelerationRate, 0.0f, 1.0f))
        .Custom("scrollSensitivity", Fields::SetIn(&ScrollRect::SetScrollSensitivity, 0.0f, 10000.0f))
        .Custom("movementType", Fields::SetNamed(&ScrollRect::SetMovementType, movementTypes));
}

// One mode table serves both axes; each axis is set by its own field, so they can differ, for
// example a fixed width with a preferred height.
void DescribeFitter(FieldBinder<ContentSizeFitter>& b) {
    static constexpr Fields::Name<ContentSizeFitter::FitMode> modes[] = {
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
    b.Custom("horizontalFit", Fields::SetNamed(&ContentSizeFitter::SetHorizontalFit, modes))
        .Custom("verticalFit", Fields::SetNamed(&ContentSizeFitter::SetVerticalFit, modes));
}

// The lower limit is -1, not 0, because templates do write -1 here, as the example in the header
// shows. Raising it to 0 would shut that value out.
void DescribeLayoutElement(FieldBinder<LayoutElement>& b) {
    b.Custom("preferredWidth", Fields::SetIn(&LayoutElement::SetPreferredWidth, -1.0f, 100000.0f))
        .Custom("preferredHeight", Fields::SetIn(&LayoutElement::SetPreferredHeight, -1.0f, 100000.0f))
        .Custom("ignoreLayout", Fields::Set(&LayoutElement::SetIgnoreLayout));
}

void DescribeDropdown(FieldBinder<Dropdown>& b) {
    DescribeSelectable(b);
    b.Custom("template", Fields::SetRef(&Dropdown::SetTemplate))
        .Custom("captionText", Fields::SetRef(&Dropdown::SetCaptionText))
        .Custom("captionImage", Fields::SetRef(&Dropdown::SetCaptionImage))
        .Custom("options",
                [](Dropdown& d, const Json& j, Ctx, std::string& err) {
                    // Iterating a JSON object or a single value also works in a range-for, so
                    // without this check {"a": "A"} would pass for a list.
                    if (!j.is_array()) {
                        err = "options must be a list of texts";
                        return false;
                    }
                    // The texts are gathered first and the old options are cleared after that, so
                    // an entry that is not a string leaves the dropdown's options untouched. An
                    // empty list is valid and just clears them.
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
        .Custom("value", Fields::SetIn(&Dropdown::SetValueWithoutNotify, 0, 100000));
}

// "text" is a reference to a widget here, whereas in Text and InputField the same key holds the
// string itself.
void DescribeDropdownItem(FieldBinder<DropdownItem>& b) {
    b.Custom("text", Fields::SetRef(&DropdownItem::SetText))
        .Custom("image", Fields::SetRef(&DropdownItem::SetImage))
        .Custom("toggle", Fields::SetRef(&DropdownItem::SetToggle));
}

// Takes the field type as a parameter; RegisterAll uses it with InputField. textComponent and
// placeholder are references, text is the content. characterLimit is bound with the limits 0 and
// 100000.
template <class T>
void DescribeInputFieldOf(FieldBinder<T>& b) {
    DescribeSelectable(b);
    b.Custom("textComponent", Fields::SetRef(&T::SetTextComponent))
        .Custom("placeholder", Fields::SetRef(&T::SetPlaceholder))
        .Custom("text", Fields::Set(&T::SetTextWithoutNotify))
        .Custom("characterLimit", Fields::SetIn(&T::SetCharacterLimit, 0, 100000))
        .Custom("caretColor", Fields::Set(&T::SetCaretColor));
}

}  // namespace

// The strings are the "type" values of templates, so renaming one breaks the templates that use
// it. A new widget needs a Register call here, plus a Describe function if it has fields.
void UiComponents::RegisterAll() {
    // Pairs the factory with the function that applies the "rect" node. The factory creates the
    // object with a RectTransform from the start, which is what lets the cast in ApplyRect
    // succeed.
    ComponentRegistry::RegisterTransformKind(
        "rect", {[](const std::string& name, Transform* parent) {
                     return GameObject::CreateWith<RectTransform>(name, parent);
                 },
                 ApplyRect});
    ComponentRegistry::Register<Canvas>("Canvas", DescribeCanvas);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler", DescribeScaler);
    // Registered without a Describe function, like RectMask2D below: the type can be named in a
    // template but has no fields of its own bound here.
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", DescribeGroup);
    ComponentRegistry::Register<Image>("Image", DescribeImage);
    ComponentRegistry::Register<Text>("Text", DescribeText);
    // The lambda's parameter type fixes T for the function template. The same wrapping is used
    // below for the other templated Describe functions.
    ComponentRegistry::Register<RaycastGraphic>("RaycastGraphic", [](FieldBinder<RaycastGraphic>& b) { DescribeGraphic(b); });
    ComponentRegistry::Register<Selectable>("Selectable", [](FieldBinder<Selectable>& b) { DescribeSelectable(b); });
    // Button binds the selectable fields and no others.
    ComponentRegistry::Register<Button>("Button", [](FieldBinder<Button>& b) { DescribeSelectable(b); });
    ComponentRegistry::Register<Toggle>("Toggle", DescribeToggle);
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", [](FieldBinder<ToggleGroup>& b) {
        b.Custom("allowSwitchOff", Fields::Set(&ToggleGroup::SetAllowSwitchOff));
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
