#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;

// Scales a camera-space root canvas with the screen: the canvas is laid out as if the screen had the reference
// resolution, matched on its width (matchWidthOrHeight 0), its height (1) or a blend between them. The blend is
// logarithmic, so that doubling one side and halving the other cancel out at 0.5:
//   scaleFactor = 2 ^ lerp(log2(screenWidth / refWidth), log2(screenHeight / refHeight), match)
// Applied to the current screen whenever it is enabled or changed and every frame before drawing.
class CanvasScaler : public Component {
public:
    static constexpr Vector2 DefaultReferenceResolution{1080.0f, 1920.0f};

    Vector2 referenceResolution() const { return _referenceResolution; }
    // Sides below 1 count as 1.
    void SetReferenceResolution(Vector2 value);
    float matchWidthOrHeight() const { return _match; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float value);

    // The scale factor for a screen of that size in pixels.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
    // Sets the canvas's scale factor for the current screen and places it.
    void Apply();

protected:
    void OnEnable() override { Apply(); }

private:
    Vector2 _referenceResolution = DefaultReferenceResolution;
    float _match = 0.0f;
};

}  // namespace Engine
