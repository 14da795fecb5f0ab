#include "engine/anim/AnimationCurve.h"

#include <cmath>

namespace Engine {

AnimationValue AnimationCurve::Evaluate(float t) const {
    if (Keys.empty()) return {};
    // NaN fails every comparison below and would walk past the last key: it counts as the start.
    if (std::isnan(t) || t <= Keys.front().Time) return Keys.front().Value;
    if (t >= Keys.back().Time) return Keys.back().Value;
    size_t next = 1;
    while (next < Keys.size() && Keys[next].Time < t) ++next;
    const Key& a = Keys[next - 1];
    const Key& b = Keys[next];
    bool numeric = Kind == AnimationValueKind::Float || Kind == AnimationValueKind::Vector3 ||
                   Kind == AnimationValueKind::Color;
    if (!numeric || Step || b.Time <= a.Time) return t < b.Time ? a.Value : b.Value;
    float u = (t - a.Time) / (b.Time - a.Time);
    AnimationValue v = a.Value;
    for (size_t i = 0; i < v.Numbers.size(); ++i) v.Numbers[i] = a.Value.Numbers[i] + (b.Value.Numbers[i] - a.Value.Numbers[i]) * u;
    return v;
}

}  // namespace Engine
