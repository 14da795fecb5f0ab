#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Utils {

// Position, scale and shake operations on transforms. A null target is ignored (shake: empty tween).
class TransformExtension {
public:
    // Replaces the x (y, z) of the local position (isLocal) or of the world position, keeping the other two;
    // with isAdd the value is added to the current coordinate instead.
    static void SetPositionX(Engine::Transform* target, float x, bool isLocal, bool isAdd = false);
    static void SetPositionY(Engine::Transform* target, float y, bool isLocal, bool isAdd = false);
    static void SetPositionZ(Engine::Transform* target, float z, bool isLocal, bool isAdd = false);
    // The same for x and y together; z is kept.
    static void SetPositionXY(Engine::Transform* target, float x, float y, bool isLocal, bool isAdd = false);
    // Replaces the local scale's x (and y), keeping the rest.
    static void SetScaleX(Engine::Transform* target, float x);
    static void SetScaleXY(Engine::Transform* target, float x, float y);
    // (magnitude × cos, magnitude × sin, 0) of the angle in degrees.
    static Engine::Vector3 Vector3FromAngle(float degrees, float magnitude);

    // The steps of a shake: offsets from the start position (the last one is zero) and the time of each step
    // (they add up to the duration). Random draws come from the engine's cosmetic source.
    struct ShakeSteps {
        std::vector<Engine::Vector3> offsets;
        std::vector<float> durations;
    };
    static ShakeSteps BuildShake(float duration, Engine::Vector3 strength, int32_t vibrato, float randomness,
                                 bool ignoreZAxis, bool vectorBased, bool fadeOut);
    // Shakes the target's local position through BuildShake's steps (linear legs) and ends where it started;
    // the tween plays at once.
    static Engine::Tween Shake(Engine::Transform* target, float duration, Engine::Vector3 strength, int32_t vibrato,
                               float randomness, bool ignoreZAxis, bool vectorBased, bool fadeOut);
};

}  // namespace Utils
