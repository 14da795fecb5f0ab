#pragma once
#include <cstdint>

namespace UI {

// The page layers; each value is the layer's base sorting order. Length is the number of layers, not a layer.
enum class UILayer : int32_t {
    Background = 0,
    Panel = 100,
    Play = 200,
    PlayEffect = 295,
    HomePanel = 300,
    TopPanel = 310,
    Dialog = 400,
    Effect = 500,
    DialogHigh = 600,
    Tutor = 700,
    Overlay = 800,
    Length = 11,
};

}  // namespace UI
