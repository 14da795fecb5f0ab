/*
 * Turns the screen size into one scale factor and hands it to the canvas on the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void CanvasScaler::SetReferenceResolution(Vector2 value) {
    // The minimum of 1 keeps the divisions and logarithms in ScaleFactorFor valid.
    _referenceResolution = {std::max(1.0f, value.x), std::max(1.0f, value.y)};
    if (isActiveAndEnabled()) Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    // std::clamp would let NaN through.
    _match = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (isActiveAndEnabled()) Apply();
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    // With reference 1080 x 1920, screen 2160 x 1920 and match 0.5, w is 1, h is 0 and the factor
    // 2^0.5, about 1.41.
    const float w = std::log2(std::max(1.0f, screenWidth) / _referenceResolution.x);
    const float h = std::log2(std::max(1.0f, screenHeight) / _referenceResolution.y);
    return std::exp2(w + (h - w) * _match);
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    canvas->SetScaleFactor(ScaleFactorFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
    canvas->ApplyScreenPlacement();
}

}  // namespace Engine
