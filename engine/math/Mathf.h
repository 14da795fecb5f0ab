#pragma once
#include <algorithm>
#include <cmath>

namespace Engine {

// Small float helpers shared by the math types, tweens and views.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1e-5f;

    // Clamps value into [min, max].
    static float Clamp(float value, float min, float max) { return std::max(min, std::min(max, value)); }
    // Clamps value into [0, 1].
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // a + (b - a) * t with t clamped into [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // a + (b - a) * t without clamping.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // True when a and b differ by less than a millionth of the larger magnitude (or by nothing near zero).
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1e-44f);
    }
    // Moves current toward target by at most maxDelta.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
};

}  // namespace Engine
