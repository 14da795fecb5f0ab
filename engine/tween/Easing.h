#pragma once
#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace Engine {

// Evaluation of the easing curves, and their names for templates ("OutBack", "InOutQuart", ...).
class Easing {
public:
    // The curve's value at t (t is clamped into [0, 1]); 0 at t = 0 and 1 at t = 1 for every curve.
    static float Evaluate(Ease ease, float t);
    // The ease's name as written in code ("Linear", "OutQuad", ...).
    static std::string_view Name(Ease ease);
    // The ease of a name (case-insensitive); nullopt for an unknown name.
    static std::optional<Ease> Parse(std::string_view name);
};

}  // namespace Engine
