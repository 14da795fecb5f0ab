/*
 * Edits single coordinates of a transform by reading the whole vector, changing the wanted parts
 * and writing it back. Shakes are made in two stages: BuildShake computes matching lists of
 * offsets and step times without touching a transform, and Shake hands them to a relative path
 * tween. The direction roughly reverses from step to step, and with fadeOut the strength falls
 * while the steps grow longer.
 */
#include "framework/util/TransformExtension.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Utils {
using Engine::Vector3;

namespace {
// Content can ask for absurd shakes (animation events carry the numbers); past this many steps nobody sees a
// difference, and the path would only eat memory.
constexpr int64_t kMaxShakeSteps = 1000;

Vector3 Read(const Engine::Transform* t, bool isLocal) { return isLocal ? t->localPosition() : t->position(); }

void Write(Engine::Transform* t, Vector3 p, bool isLocal) {
    if (isLocal) {
        t->SetLocalPosition(p);
    } else {
        t->SetPosition(p);
    }
}

// Rotation by degrees about the up (y) axis.
Vector3 RotateAboutUp(Vector3 v, float degrees) {
    // Turning by 90 degrees takes +x to -z; y is unchanged.
    const float r = degrees * Engine::Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
}  // namespace

void TransformExtension::SetPositionX(Engine::Transform* target, float x, bool isLocal, bool isAdd) {
    if (!target) return;
    Vector3 p = Read(target, isLocal);
    // With isAdd, x 5 and an argument of 2 give 7; without it they give 2.
    p.x = isAdd ? p.x + x : x;
    Write(target, p, isLocal);
}

void TransformExtension::SetPositionY(Engine::Transform* target, float y, bool isLocal, bool isAdd) {
    if (!target) return;
    Vector3 p = Read(target, isLocal);
    p.y = isAdd ? p.y + y : y;
    Write(target, p, isLocal);
}

void TransformExtension::SetPositionZ(Engine::Transform* target, float z, bool isLocal, bool isAdd) {
    if (!target) return;
    Vector3 p = Read(target, isLocal);
    p.z = isAdd ? p.z + z : z;
    Write(target, p, isLocal);
}

// Both coordinates go out in a single write, so no position with only one of them changed is ever
// set.
void TransformExtension::SetPositionXY(Engine::Transform* target, float x, float y, bool isLocal, bool isAdd) {
    if (!target) return;
    Vector3 p = Read(target, isLocal);
    p.x = isAdd ? p.x + x : x;
    p.y = isAdd ? p.y + y : y;
    Write(target, p, isLocal);
}

void TransformExtension::SetScaleX(Engine::Transform* target, float x) {
    if (!target) return;
    Vector3 s = target->localScale();
    s.x = x;
    target->SetLocalScale(s);
}

void TransformExtension::SetScaleXY(Engine::Transform* target, float x, float y) {
    if (!target) return;
    Vector3 s = target->localScale();
    s.x = x;
    s.y = y;
    target->SetLocalScale(s);
}

Vector3 TransformExtension::Vector3FromAngle(float degrees, float magnitude) {
    const float r = degrees * Engine::Mathf::Deg2Rad;
    return {magnitude * std::cos(r), magnitude * std::sin(r), 0.0f};
}

TransformExtension::ShakeSteps TransformExtension::BuildShake(float duration, Vector3 strength, int32_t vibrato,
                                                               float randomness, bool ignoreZAxis, bool vectorBased,
                                                               bool fadeOut) {
    // A negative or undefined duration shakes for no time instead of producing negative steps.
    if (!(duration > 0.0f)) duration = 0.0f;
    // Without vectorBased only strength.x counts; y and z are ignored.
    float m = vectorBased ? strength.Magnitude() : strength.x;

    // The limit is applied in double, before the cast, so a huge product cannot overflow the
    // integer. The extra 1 lets the test below tell an excess from an exact 1000. A shake of 0.5 s
    // at vibrato 10 has 5 steps.
    int64_t n = static_cast<int64_t>(std::min(static_cast<double>(duration) * static_cast<double>(vibrato),
                                              static_cast<double>(kMaxShakeSteps) + 1.0));
    if (n > kMaxShakeSteps) {
        Engine::Log::Warning("[TransformExtension] Shake of " + std::to_string(duration) + " s at vibrato " +
                             std::to_string(vibrato) + " limited to " + std::to_string(kMaxShakeSteps) + " steps");
        n = kMaxShakeSteps;
    }
    // The least is one displaced step and one step back; this also covers a zero or negative
    // vibrato.
    if (n < 2) n = 2;

    ShakeSteps steps;
    steps.durations.resize(static_cast<size_t>(n));
    float sum = 0.0f;
    for (int64_t i = 0; i < n; ++i) {
        // With fadeOut the steps lengthen evenly: 0.5 s in 5 steps gives 0.1, 0.2, 0.3, 0.4 and
        // 0.5, a sum of 1.5.
        const float d = fadeOut ? duration * static_cast<float>(i + 1) / static_cast<float>(n)
                                : duration / static_cast<float>(n);
        steps.durations[static_cast<size_t>(i)] = d;
        sum += d;
    }
    // Scales the times to add up to the duration, here by 0.5 / 1.5, so the first step takes about
    // 0.033 s. A zero sum would divide by zero.
    for (float& d : steps.durations) d = sum > 0.0f ? d * (duration / sum) : 0.0f;

    // A strength of 1 over 5 steps loses 0.2 per step, so the four displaced ones use 1, 0.8, 0.6
    // and 0.4.
    const float decay = m / static_cast<float>(n);
    float angle = 120.0f;
    steps.offsets.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n - 1; ++i) {
        // Turns to the opposite side, give or take the randomness. With randomness 0 the angle
        // runs 120, -60, -240, which stays on one line.
        if (i > 0) angle = angle - 180.0f + Engine::Random::Range(-randomness, randomness);
        const float r = angle * Engine::Mathf::Deg2Rad;
        const Vector3 base(m * std::cos(r), m * std::sin(r), 0.0f);
        Vector3 p;
        if (vectorBased) {
            // This branch rotates out of the plane whatever ignoreZAxis says.
            p = RotateAboutUp(base, Engine::Random::Range(-randomness, randomness));
            // Each axis is limited by its own strength, so an axis of strength 0 does not move.
            // The order matters, as each clamp measures p with the coordinates already reduced
            // before it.
            p.x = Vector3::ClampMagnitude(p, strength.x).x;
            p.y = Vector3::ClampMagnitude(p, strength.y).y;
            p.z = Vector3::ClampMagnitude(p, strength.z).z;
            if (fadeOut) m -= decay;
            // The axis limits shrink along with m, keeping the direction of strength.
            if (strength.Magnitude() > m) strength = Vector3::ClampMagnitude(strength, m);
        } else {
            p = ignoreZAxis ? base : RotateAboutUp(base, Engine::Random::Range(-randomness, randomness));
            if (fadeOut) m -= decay;
        }
        steps.offsets.push_back(p);
    }
    // The zero offset brings the target back to its start and makes both lists n long.
    steps.offsets.push_back(Vector3::zero());
    return steps;
}

Engine::Tween TransformExtension::Shake(Engine::Transform* target, float duration, Vector3 strength,
                                        int32_t vibrato, float randomness, bool ignoreZAxis, bool vectorBased,
                                        bool fadeOut) {
    if (!target) return {};
    ShakeSteps steps = BuildShake(duration, strength, vibrato, randomness, ignoreZAxis, vectorBased, fadeOut);
    // Each step keeps its own time, so the legs run linearly; the offsets apply to the start position.
    return Engine::Tweens::Path(target, std::move(steps.offsets), std::move(steps.durations), true)
        .SetRelative(true)
        .SetEase(Engine::Ease::Linear);
}

}  // namespace Utils
