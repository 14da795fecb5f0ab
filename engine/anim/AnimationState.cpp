/*
 * Maps a state's play time to the time within the clip, by wrap mode.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

namespace Engine {

float AnimationState::WrappedTime(float t) const {
    const float len = _clip->Length;
    if (len <= 0) return 0.0f;
    switch (_wrap) {
    case WrapMode::Loop: {
        float w = std::fmod(t, len);
        return w < 0 ? w + len : w;
    }
    case WrapMode::PingPong: {
        float w = std::fmod(t, 2 * len);
        if (w < 0) w += 2 * len;
        // With length 1, play time 1.25 shows 2 - 1.25 = 0.75, on the way back.
        return w <= len ? w : 2 * len - w;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever: return t < len ? t : len;
    }
    return t;
}

}  // namespace Engine
