#pragma once
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/render/Font.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextRenderer.h"
#include "engine/template/AtlasCache.h"
#include "engine/template/FieldBinder.h"
#include "engine/template/JsonRead.h"

// Template fields that are read, checked and handed to one setter of the component. Most fields of the built-in
// components are of that shape; these builders keep the reading and the error texts in one place:
//
//   b.Custom("flipX", Fields::Set(&SpriteRenderer::SetFlipX))
//    .Custom("fontSize", Fields::SetIn(&Text::SetFontSize, 1, 1000))
//    .Custom("fontStyle", Fields::SetNamed(&Text::SetFontStyle, Fields::FontStyleNames));
namespace Engine::Fields {

using Json = nlohmann::json;

template <class E>
using Name = std::pair<const char*, E>;

// A name out of a fixed list, for enumerations written as text.
template <class E, size_t N>
bool ReadName(const Json& j, const Name<E> (&names)[N], E& out, std::string& err) {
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

inline bool ReadFinite(const Json& j, float& out, std::string& err) {
    if (!JsonRead::Float(j, out, err)) return false;
    if (!std::isfinite(out)) {
        err = "expected a finite number";
        return false;
    }
    return true;
}

// One plain value as the template reader reads a field, with integers held to 32 bits and floats finite.
template <class T, class V>
bool ReadValue(const Json& j, V& out, const TemplateContext& ctx, std::string& err) {
    if constexpr (std::is_same_v<V, int32_t>) {
        return JsonRead::Int32(j, out, err);
    } else if constexpr (std::is_same_v<V, float>) {
        return ReadFinite(j, out, err);
    } else {
        return FieldBinder<T>::Read(j, out, ctx, err);
    }
}

template <class T, class R, class P>
auto Set(R (T::*set)(P)) {
    using V = std::remove_cvref_t<P>;
    return [set](T& o, const Json& j, const TemplateContext& ctx, std::string& err) {
        V v{};
        if (!ReadValue<T>(j, v, ctx, err)) return false;
        (o.*set)(std::move(v));
        return true;
    };
}

// A number that must lie within [lo, hi].
template <class T, class R, class P>
auto SetIn(R (T::*set)(P), std::remove_cvref_t<P> lo, std::remove_cvref_t<P> hi) {
    using V = std::remove_cvref_t<P>;
    static_assert(std::is_arithmetic_v<V>, "a range needs a number");
    return [set, lo, hi](T& o, const Json& j, const TemplateContext& ctx, std::string& err) {
        V v{};
        if (!ReadValue<T>(j, v, ctx, err)) return false;
        if (v < lo || v > hi) {
            err = "value " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi);
            return false;
        }
        (o.*set)(v);
        return true;
    };
}

// An enumeration written as one of the names of a table with static storage.
template <class T, class R, class P, class E, size_t N>
auto SetNamed(R (T::*set)(P), const Name<E> (&names)[N]) {
    return [set, &names](T& o, const Json& j, const TemplateContext&, std::string& err) {
        E v{};
        if (!ReadName(j, names, v, err)) return false;
        (o.*set)(v);
        return true;
    };
}

// A sorting layer by name; the name must be one of the project's layers.
template <class T, class R, class P>
auto SetSortingLayer(R (T::*set)(P)) {
    return [set](T& o, const Json& j, const TemplateContext&, std::string& err) {
        std::string name;
        if (!JsonRead::String(j, name, err)) return false;
        if (!SortingLayers::Contains(name)) {
            err = "unknown sorting layer '" + name + "'";
            return false;
        }
        (o.*set)(name);
        return true;
    };
}

// A sprite by atlas reference ("Atlas/name"); null clears it.
template <class T, class R, class P>
auto SetSprite(R (T::*set)(P)) {
    return [set](T& o, const Json& j, const TemplateContext&, std::string& err) {
        if (j.is_null()) {
            (o.*set)(nullptr);
            return true;
        }
        std::string ref;
        if (!JsonRead::String(j, ref, err)) return false;
        SpritePtr sprite = AtlasCache::FindSprite(ref, &err);
        if (!sprite) return false;
        (o.*set)(sprite);
        return true;
    };
}

// A component of the template by reference ({"ref": "Child/Path"}); null clears it.
template <class T, class R, class C>
auto SetRef(R (T::*set)(C*)) {
    return [set](T& o, const Json& j, const TemplateContext& ctx, std::string& err) {
        if (j.is_null()) {
            (o.*set)(nullptr);
            return true;
        }
        Ref<C> r;
        if (!FieldBinder<T>::Read(j, r, ctx, err)) return false;
        (o.*set)(r.Get());
        return true;
    };
}

inline constexpr Name<TextAnchor> AnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

inline constexpr Name<FontStyle> FontStyleNames[] = {{"Regular", FontStyle::Regular}, {"Bold", FontStyle::Bold}};

}  // namespace Engine::Fields
