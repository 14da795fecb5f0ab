#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"

namespace Engine {

class GameObject;
class SpriteRenderer;
class TextRenderer;

// Colour, alpha and material-value tweens of the renderers, the ones the views use all the time. Each tween has
// the renderer as its target, so Tweens::Kill(renderer) (or Kill of its object) stops it and it ends quietly
// when the renderer is destroyed. A null renderer gives an empty handle (error logged). Like every tween they
// start at once with the default ease.
class TweenShortcuts {
public:
    // The sprite's tint alpha to alpha; the other channels are read fresh at every step.
    static Tween FadeSprite(SpriteRenderer* sprite, float alpha, float duration);
    // The sprite's whole tint (alpha included) to color.
    static Tween ColorSprite(SpriteRenderer* sprite, Color color, float duration);
    // A per-renderer material float ("_Gray") from its current value (the renderer's, else the material's).
    static Tween FloatSprite(SpriteRenderer* sprite, const std::string& name, float end, float duration);
    // The text's colour alpha to alpha.
    static Tween FadeText(TextRenderer* text, float alpha, float duration);
    // The text's whole colour to color.
    static Tween ColorText(TextRenderer* text, Color color, float duration);

    // The colour access of an object's sprite renderer, else its text renderer, else its canvas graphic (TweenAnimation's fallback
    // binder, asked after the registered ones); false when it has neither.
    static bool BindRendererColor(GameObject* object, TweenAnimation::ColorAccess& access);
};

}  // namespace Engine
