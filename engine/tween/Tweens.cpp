/*
 * Builds tweens and registers them with TweenManager, and looks registered tweens up again to
 * kill, pause, play or count them. Each factory makes a shared core, adds it to the manager and
 * returns a handle on that same core. Transform tweens pass through MakeOn, which guards the
 * target with a Ref, and custom values through MakeOwned; both end in Make, while paths and
 * sequences build their own cores. The functions in the last part share no list of their own: each
 * walks the manager's tweens and tests ids or targets.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/Check.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathTweenCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweenCore.h"

namespace Engine {
namespace {

// The manager and the returned handle share ownership of one core. The start value is not read
// here: ValueTweenCore calls the getter in its Startup, so a change made to the value before then
// still counts.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Add(core);
    return Tween(core);
}

// A tween of one transform value. The getter and setter take the live transform: they are called only through
// its handle, so a tween that outlives its view reads a default and writes nothing.
template <class T>
Tween MakeOn(const char* what, Transform* t, std::function<T(Transform&)> getter,
             std::function<void(Transform&, T)> setter, T end, float duration) {
    // The test comes before any tween exists, so a null transform leaves nothing registered in the
    // manager. The name in what only serves the log message.
    if (!Check(t != nullptr, "[Tweens] ", what, ": no target")) return {};
    // The lambdas capture the Ref and not the raw pointer, because they can be called long after
    // this function returned, when the transform may be gone.
    const Ref<Transform> ref = t;
    auto get = [ref, getter = std::move(getter)]() -> T {
        Transform* live = ref.Get();
        return live ? getter(*live) : T{};
    };
    auto set = [ref, setter = std::move(setter)](T v) {
        if (Transform* live = ref.Get()) setter(*live, v);
    };
    Tween tween = Make<T>(std::move(get), std::move(set), end, duration);
    // The target is what Tweens::Kill compares, so without this line a tween could not be found
    // through its transform.
    tween.SetTarget(t);
    return tween;
}

// A custom value tween that stops quietly with its owner.
template <class T>
Tween MakeOwned(Object* owner, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    Tween tween = Make<T>(std::move(getter), std::move(setter), end, duration);
    // With a null owner the tween has no target, so Kill finds it only by an id set later, or
    // through KillAll.
    if (owner) tween.SetTarget(owner);
    return tween;
}

}  // namespace

Tween Tweens::Move(Transform* t, Vector3 end, float duration) {
    return MakeOn<Vector3>(
        "Move", t, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); }, end,
        duration);
}

// The setter reads the whole position again at each step and replaces x alone. A MoveX to 5 and a
// MoveY to 3 can therefore run together: each write keeps the latest value the other one wrote. A
// position remembered from the start would undo the other tween's steps.
Tween Tweens::MoveX(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveX", t, [](Transform& x) { return x.position().x; },
        [](Transform& x, float v) {
            Vector3 p = x.position();
            p.x = v;
            x.SetPosition(p);
        },
        end, duration);
}

Tween Tweens::MoveY(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveY", t, [](Transform& x) { return x.position().y; },
        [](Transform& x, float v) {
            Vector3 p = x.position();
            p.y = v;
            x.SetPosition(p);
        },
        end, duration);
}

Tween Tweens::MoveLocal(Transform* t, Vector3 end, float duration) {
    return MakeOn<Vector3>(
        "MoveLocal", t, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, end,
        duration);
}

// Same read, change and write as MoveX, but on the local position, so y and z keep whatever other
// tweens or code gave them.
Tween Tweens::MoveLocalX(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveLocalX", t, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.x = v;
            x.SetLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::MoveLocalY(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveLocalY", t, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.y = v;
            x.SetLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::MoveLocalZ(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveLocalZ", t, [](Transform& x) { return x.localPosition().z; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.z = v;
            x.SetLocalPosition(p);
        },
        end, duration);
}

// Writes all three axes at every step, so it overwrites a ScaleX or ScaleY running on the same
// transform.
Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
    return MakeOn<Vector3>(
        "Scale", t, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vector3 v) { x.SetLocalScale(v); },
        end, duration);
}

// Each axis still starts from its own value: from (1, 2, 1) to 3, the halfway point of the eased
// value is (2, 2.5, 2).
Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }

Tween Tweens::ScaleX(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "ScaleX", t, [](Transform& x) { return x.localScale().x; },
        [](Transform& x, float v) {
            Vector3 s = x.localScale();
            s.x = v;
            x.SetLocalScale(s);
        },
        end, duration);
}

Tween Tweens::ScaleY(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "ScaleY", t, [](Transform& x) { return x.localScale().y; },
        [](Transform& x, float v) {
            Vector3 s = x.localScale();
            s.y = v;
            x.SetLocalScale(s);
        },
        end, duration);
}

// The angle is interpolated as a plain number with no search for the shorter way: a start read as
// 350 and an end of 10 pass through 180, not through 360.
Tween Tweens::Rotate(Transform* t, float endDegrees, float duration) {
    return MakeOn<float>(
        "Rotate", t, [](Transform& x) { return x.rotation(); },
        [](Transform& x, float v) { x.SetRotation(v); },
        endDegrees, duration);
}

Tween Tweens::LocalRotate(Transform* t, float endDegrees, float duration) {
    return MakeOn<float>(
        "LocalRotate", t, [](Transform& x) { return x.localRotation(); },
        [](Transform& x, float v) { x.SetLocalRotation(v); }, endDegrees,
        duration);
}

// The core receives the transform itself, so the null test has to happen before it is built and no
// SetTarget call follows.
Tween Tweens::Path(Transform* t, std::vector<Vector3> points, float duration, bool isLocal) {
    if (!Check(t != nullptr, "[Tweens] Path: no target")) return {};
    auto core = std::make_shared<PathTweenCore>(t, std::move(points), duration, isLocal);
    TweenManager::Add(core);
    return Tween(core);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, std::vector<float> legDurations, bool isLocal) {
    if (!Check(t != nullptr, "[Tweens] Path: no target")) return {};
    auto core = std::make_shared<PathTweenCore>(t, std::move(points), std::move(legDurations), isLocal);
    TweenManager::Add(core);
    return Tween(core);
}

// The overloads differ only in the value type, which picks the matching ValueTweenCore and
// TweenLerp.
Tween Tweens::To(Object* owner, std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeOwned<float>(owner, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Object* owner, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                 Vector2 end,
                 float duration) {
    return MakeOwned<Vector2>(owner, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Object* owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 Vector3 end,
                 float duration) {
    return MakeOwned<Vector3>(owner, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Object* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return MakeOwned<Color>(owner, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToAlpha(Object* owner, std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration) {
    // Tested here because the lambdas below are never empty themselves: the core's own test for a
    // missing getter or setter would pass, and calling an empty std::function throws.
    if (!Check(getter && setter, "[Tweens] ToAlpha: no getter or setter")) return {};
    auto readAlpha = [getter] { return getter().a; };
    // Both lambdas need the getter, so it is copied and not moved. Reading the colour again at
    // each write keeps red, green and blue changes made while the fade runs.
    auto writeAlpha = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
    return MakeOwned<float>(owner, readAlpha, writeAlpha, endAlpha, duration);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

// The sequence has no content, so its delay is the whole wait. Delay and callback are set before
// Add, so the manager receives a finished core.
Tween Tweens::DelayedCall(float delay, std::function<void()> fn) {
    auto core = std::make_shared<SequenceCore>();
    // A negative delay becomes 0, and so does NaN, since its comparison is false.
    core->delay = delay > 0.0f ? delay : 0.0f;
    core->onComplete = std::move(fn);
    TweenManager::Add(core);
    return Tween(core);
}

namespace {
// Works in two passes: matches are collected first and killed afterwards, because a kill can run
// callbacks that change the manager's tweens during the walk. The shared pointers keep each found
// core alive until its turn. The result counts the tweens killed here, not those that a callback
// ended earlier.
int32_t KillMatching(const std::function<bool(const TweenCore&)>& match, bool complete) {
    std::vector<std::shared_ptr<TweenCore>> found;
    TweenManager::ForEach([&](const std::shared_ptr<TweenCore>& t) {
        if (match(*t)) found.push_back(t);
    });
    int32_t n = 0;
    for (auto& t : found) {
        if (!t->IsActive()) continue;  // killed by an earlier one's callback
        t->Kill(complete);
        ++n;
    }
    return n;
}
}  // namespace

int32_t Tweens::Kill(const void* id, bool complete) {
    if (!id) return 0;
    return KillMatching([id](const TweenCore& t) { return t.id == id || t.TargetObject() == id; }, complete);
}

// A GameObject pointer selects this overload and not the one for a plain id, so the search widens
// to tweens whose target is a component of the object. Tweens on child objects do not match.
int32_t Tweens::Kill(GameObject* object, bool complete) {
    if (!object) return 0;
    const void* tr = object->transform();
    return KillMatching(
        [object, tr](const TweenCore& t) {
            if (t.id == object || t.id == tr) return true;
            const Object* target = t.TargetObject();
            if (target == object) return true;
            // The cast gives null for a missing target or one that is not a component, and the
            // next line then rejects the tween.
            const auto* component = dynamic_cast<const Component*>(target);
            return component && component->gameObject() == object;
        },
        complete);
}

int32_t Tweens::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int32_t Tweens::Pause(const void* id) {
    int32_t n = 0;
    TweenManager::ForEach([&](const std::shared_ptr<TweenCore>& t) {
        // The null test keeps a null id from matching tweens whose own id is null. The target is
        // not looked at, unlike in Kill, and a tween that is already paused still counts.
        if (id && t->id == id) {
            t->Pause();
            ++n;
        }
    });
    return n;
}

int32_t Tweens::Play(const void* id) {
    int32_t n = 0;
    TweenManager::ForEach([&](const std::shared_ptr<TweenCore>& t) {
        if (id && t->id == id) {
            t->Play();
            ++n;
        }
    });
    return n;
}

bool Tweens::IsTweening(const void* id) {
    bool any = false;
    // Once a match is found the rest of the walk skips the comparison, but ForEach still visits
    // the remaining tweens.
    TweenManager::ForEach([&](const std::shared_ptr<TweenCore>& t) { any = any || (id && t->id == id); });
    return any;
}

int32_t Tweens::ActiveCount() { return static_cast<int32_t>(TweenManager::Count()); }

}  // namespace Engine
