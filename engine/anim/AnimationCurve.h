#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationValue.h"

namespace Engine {

// The keyframes of one property of one object of a clip. Numbers interpolate linearly between keys (or hold
// with Step); switches and sprite names always hold until the next key. Before the first key the first value
// holds, after the last the last.
struct AnimationCurve {
    struct Key {
        float Time = 0.0f;
        AnimationValue Value;
    };

    std::string Path;      // child path from the player's object ("" the object itself)
    std::string Property;  // AnimationProperties name
    AnimationValueKind Kind = AnimationValueKind::Float;
    bool Step = false;
    std::vector<Key> Keys;  // by time

    // The value at time t.
    AnimationValue Evaluate(float t) const;
    // Time of the last key.
    float EndTime() const { return Keys.empty() ? 0.0f : Keys.back().Time; }
};

}  // namespace Engine
