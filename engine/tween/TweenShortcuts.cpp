/*
 * Builds tweens for the colour, alpha and named float values of renderers, and supplies the colour
 * access that TweenAnimation falls back on. ColorOf is the shared base: it wraps a renderer in a
 * getter and setter that look it up through a Ref on each call. Fade and Tint hand these to the
 * Tweens factories, while BindRendererColor gives them to the caller.
 */
#include "engine/tween/TweenShortcuts.h"

#include <utility>

#include "engine/Check.h"
#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

// Getter and setter of a renderer's colour through a handle, so a tween that outlives the renderer (killed late,
// or held by an editor animation on a sibling) reads white and writes nothing instead of touching freed memory.
template <class R>
TweenAnimation::ColorAccess ColorOf(R* renderer) {
    // Both lambdas copy this Ref and so do not depend on the renderer pointer staying valid.
    Ref<R> ref = renderer;
    TweenAnimation::ColorAccess access;
    access.get = [ref] {
        R* r = ref.Get();
        return r ? r->color() : Color::white();
    };
    access.set = [ref](Color c) {
        if (R* r = ref.Get()) r->SetColor(c);
    };
    // The owner is a plain pointer, unlike the accessors, and is meant for making the tween right
    // away.
    access.owner = renderer;
    return access;
}

template <class R>
Tween Fade(const char* what, R* renderer, float alpha, float duration) {
    // A null renderer fails the check and gives an empty Tween, which the caller can test as
    // TweenAnimation::Build does; what only names the shortcut in the message.
    if (!Check(renderer != nullptr, "[TweenShortcuts] ", what, ": no renderer")) return {};
    TweenAnimation::ColorAccess access = ColorOf(renderer);
    return Tweens::ToAlpha(renderer, std::move(access.get), std::move(access.set), alpha, duration);
}

template <class R>
Tween Tint(const char* what, R* renderer, Color color, float duration) {
    if (!Check(renderer != nullptr, "[TweenShortcuts] ", what, ": no renderer")) return {};
    TweenAnimation::ColorAccess access = ColorOf(renderer);
    return Tweens::To(renderer, std::move(access.get), std::move(access.set), color, duration);
}

}  // namespace

Tween TweenShortcuts::FadeSprite(SpriteRenderer* sprite, float alpha, float duration) {
    return Fade("FadeSprite", sprite, alpha, duration);
}

Tween TweenShortcuts::ColorSprite(SpriteRenderer* sprite, Color color, float duration) {
    return Tint("ColorSprite", sprite, color, duration);
}

Tween TweenShortcuts::FloatSprite(SpriteRenderer* sprite, const std::string& name, float end, float duration) {
    if (!Check(sprite != nullptr, "[TweenShortcuts] FloatSprite: no renderer")) return {};
    Ref<SpriteRenderer> ref = sprite;
    // The name is captured by value, so the caller's string may go away while the tween runs. Once
    // the sprite is gone the getter gives 0 and the setter does nothing.
    auto get = [ref, name] {
        SpriteRenderer* r = ref.Get();
        return r ? r->GetFloat(name) : 0.0f;
    };
    auto set = [ref, name](float v) {
        if (SpriteRenderer* r = ref.Get()) r->SetFloat(name, v);
    };
    // The wrapping states that the value type is float, since Tweens::To is also used with colour
    // accessors and a bare lambda does not carry that type.
    return Tweens::To(sprite, std::function<float()>(get), std::function<void(float)>(set), end, duration);
}

Tween TweenShortcuts::FadeText(TextRenderer* text, float alpha, float duration) {
    return Fade("FadeText", text, alpha, duration);
}

Tween TweenShortcuts::ColorText(TextRenderer* text, Color color, float duration) {
    return Tint("ColorText", text, color, duration);
}

// The first component found wins: an object with both a sprite and a text has only its sprite
// coloured. Assigning the whole access also replaces anything a binder wrote into it before
// declining. With no match the access is left untouched and the caller reports the error.
bool TweenShortcuts::BindRendererColor(GameObject* object, TweenAnimation::ColorAccess& access) {
    if (!object) return false;
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) {
        access = ColorOf(sprite);
        return true;
    }
    if (auto* text = object->GetComponent<TextRenderer>()) {
        access = ColorOf(text);
        return true;
    }
    if (auto* graphic = object->GetComponent<Graphic>()) {
        access = ColorOf(graphic);
        return true;
    }
    return false;
}

}  // namespace Engine
