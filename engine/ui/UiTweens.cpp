/*
 * Turns widget properties into tweens: every function supplies a way to read and to write one
 * property, and the tween engine drives it to the end value. All of them except FadeGraphic go
 * through Value, which checks for null and builds the callbacks, so a new property needs just two
 * small lambdas and a fallback.
 */
#include "engine/ui/UiTweens.h"

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// The what text names the tween function in the log. Callers answer false with an empty Tween.
bool Present(const void* target, const char* what) {
    if (target) return true;
    Log::Error(std::string("[UiTweens] ") + what + ": no widget");
    return false;
}

// The callbacks look the widget up through the Ref on every call and hold no raw pointer. Once the
// lookup gives null, the getter returns fallback and the setter does nothing.
template <class T, class V, class Get, class Set>
Tween Value(T* target, const char* what, Get get, Set set, V end, float duration, V fallback) {
    if (!Present(target, what)) return {};
    Ref<T> ref = target;
    std::function<V()> getter = [ref, get, fallback] {
        T* t = ref.Get();
        return t ? get(*t) : fallback;
    };
    std::function<void(V)> setter = [ref, set](V v) {
        if (T* t = ref.Get()) set(*t, v);
    };
    return Tweens::To(target, std::move(getter), std::move(setter), end, duration).SetTarget(target);
}

}  // namespace

Tween UiTweens::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Value(
        rect, "AnchorPos", [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration, Vector2{});
}

// The setter rereads y at each step, so an AnchorPosY tween can run on the same rect: if that one
// has moved y to 40, this one writes {x, 40}.
Tween UiTweens::AnchorPosX(RectTransform* rect, float end, float duration) {
    return Value(
        rect, "AnchorPosX", [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) { r.SetAnchoredPosition({x, r.anchoredPosition().y}); }, end, duration, 0.0f);
}

Tween UiTweens::AnchorPosY(RectTransform* rect, float end, float duration) {
    return Value(
        rect, "AnchorPosY", [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) { r.SetAnchoredPosition({r.anchoredPosition().x, y}); }, end, duration, 0.0f);
}

Tween UiTweens::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Value(
        rect, "SizeDelta", [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration, Vector2{});
}

// Writes all channels, so together with FadeGraphic on the same graphic the two overwrite each
// other's alpha.
Tween UiTweens::ColorGraphic(Graphic* graphic, Color end, float duration) {
    return Value(
        graphic, "ColorGraphic", [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.SetColor(c); },
        end, duration, Color::white());
}

// Doesn't use Value because ToAlpha takes Color callbacks with a float end, while Value has one
// type for both.
Tween UiTweens::FadeGraphic(Graphic* graphic, float alpha, float duration) {
    if (!Present(graphic, "FadeGraphic")) return {};
    Ref<Graphic> ref = graphic;
    std::function<Color()> get = [ref] {
        Graphic* g = ref.Get();
        return g ? g->color() : Color::white();
    };
    std::function<void(Color)> set = [ref](Color c) {
        if (Graphic* g = ref.Get()) g->SetColor(c);
    };
    return Tweens::ToAlpha(graphic, std::move(get), std::move(set), alpha, duration).SetTarget(graphic);
}

Tween UiTweens::FillAmount(Image* image, float end, float duration) {
    return Value(
        image, "FillAmount", [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); },
        end, duration, 0.0f);
}

Tween UiTweens::FadeGroup(CanvasGroup* group, float alpha, float duration) {
    return Value(
        group, "FadeGroup", [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float v) { g.SetAlpha(v); }, alpha, duration, 1.0f);
}

}  // namespace Engine
