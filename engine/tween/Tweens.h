#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

class GameObject;
class Object;
class Transform;

// The tween facility: every function makes a tween that starts playing at once (first step in this frame's tween
// phase) with the default ease (DefaultEase = OutQuad), no delay, one loop and auto-kill, and returns its handle.
//
// Transform tweens hold the transform through a Ref and have it as target (Tweens::Kill(transform) finds them;
// they stop quietly when the object is destroyed). A missing transform gives an empty handle (error logged).
// Values are read when the tween starts (after its delay), so several single-axis tweens of one transform run
// side by side.
//
// Everything else (sprite or canvas-group colour and alpha, fill amounts, sizes, counters) is a custom value
// tween through a getter and a setter, and names its owner first: the tween's target, so Tweens::Kill(owner)
// finds it and it stops quietly (no callbacks) once the owner is destroyed. Pass nullptr only for a value that
// outlives every tween of it (a static, a test's local); the getter and setter must not reach anything else
// the owner does not keep alive.
//
//     Tweens::To(sprite, [s = Ref(sprite)] { return s->color(); }, [s = Ref(sprite)](Color c) { s->SetColor(c); },
//                Color::white(), 0.2f);
class Tweens {
public:
    // ---- moves ----
    // World position.
    static Tween Move(Transform* target, Vector3 end, float duration);
    static Tween MoveX(Transform* target, float end, float duration);
    static Tween MoveY(Transform* target, float end, float duration);
    // Local position.
    static Tween MoveLocal(Transform* target, Vector3 end, float duration);
    static Tween MoveLocalX(Transform* target, float end, float duration);
    static Tween MoveLocalY(Transform* target, float end, float duration);
    static Tween MoveLocalZ(Transform* target, float end, float duration);

    // ---- scale (local) ----
    static Tween Scale(Transform* target, Vector3 end, float duration);
    // All three axes to the same value.
    static Tween Scale(Transform* target, float end, float duration);
    static Tween ScaleX(Transform* target, float end, float duration);
    static Tween ScaleY(Transform* target, float end, float duration);

    // ---- rotation about z, in degrees (plain interpolation: -45 → -90 turns 45°, 0 → 360 a full turn) ----
    static Tween Rotate(Transform* target, float endDegrees, float duration);
    static Tween LocalRotate(Transform* target, float endDegrees, float duration);

    // ---- waypoint paths (straight legs from the current position through the points) ----
    // Leg times shared out of duration by leg length.
    static Tween Path(Transform* target, std::vector<Vector3> points, float duration, bool isLocal = false);
    // Each leg with its own duration (one per point).
    static Tween Path(Transform* target, std::vector<Vector3> points, std::vector<float> legDurations,
                      bool isLocal = false);

    // ---- custom values through a getter and a setter ----
    static Tween To(Object* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(Object* owner, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    Vector2 end, float duration);
    static Tween To(Object* owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 end, float duration);
    static Tween To(Object* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    // Only the alpha of a colour (fades): the other channels are read fresh at every step.
    static Tween ToAlpha(Object* owner, std::function<Color()> getter, std::function<void(Color)> setter,
                         float endAlpha, float duration);

    // ---- timelines ----
    // An empty sequence (Linear ease), playing at once.
    static Sequence NewSequence();
    // A tween of nothing that calls fn after delay seconds of game time (OnComplete).
    static Tween DelayedCall(float delay, std::function<void()> fn);

    // ---- by target ----
    // Kills every free tween whose id (or target) is id; returns how many. With complete they end first.
    static int32_t Kill(const void* id, bool complete = false);
    // Kills every free tween of the object: id or target the object, its transform or one of its components.
    static int32_t Kill(GameObject* object, bool complete = false);
    // Kills every tween.
    static int32_t KillAll(bool complete = false);
    // Pauses / plays every free tween with that id.
    static int32_t Pause(const void* id);
    static int32_t Play(const void* id);
    // True while a free tween with that id is active.
    static bool IsTweening(const void* id);
    // Number of active free tweens (sequences count once).
    static int32_t ActiveCount();
};

}  // namespace Engine
