#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of canvas widgets: anchored position, size, graphic colour and alpha, fill amount and group alpha.
// Like the renderer shortcuts (TweenShortcuts) each has its widget as the target, reaches it through a handle
// (a tween that outlives the widget does nothing), so Tweens::Kill(widget) or Kill of its object stops it; a null
// widget gives an empty handle (error logged). They start at once with the default ease.
class UiTweens {
public:
    static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform* rect, float end, float duration);
    static Tween AnchorPosY(RectTransform* rect, float end, float duration);
    static Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);
    // The graphic's whole colour (alpha included).
    static Tween ColorGraphic(Graphic* graphic, Color end, float duration);
    // The graphic's colour alpha; the other channels are read fresh at every step.
    static Tween FadeGraphic(Graphic* graphic, float alpha, float duration);
    static Tween FillAmount(Image* image, float end, float duration);
    static Tween FadeGroup(CanvasGroup* group, float alpha, float duration);
};

}  // namespace Engine
