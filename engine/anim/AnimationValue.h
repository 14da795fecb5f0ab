#pragma once
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The shape of an animated property's value.
enum class AnimationValueKind { Float, Vector3, Color, Bool, Text };

// One sampled value of an animated property: numbers in Numbers (a float in [0], a vector in [0..2], a colour
// as r, g, b, a), a switch in Flag, a sprite name in Text.
struct AnimationValue {
    std::array<float, 4> Numbers{0, 0, 0, 0};
    bool Flag = false;
    std::string Text;

    float AsFloat() const { return Numbers[0]; }
    Vector3 AsVector3() const { return {Numbers[0], Numbers[1], Numbers[2]}; }
    Color AsColor() const { return {Numbers[0], Numbers[1], Numbers[2], Numbers[3]}; }
};

}  // namespace Engine
