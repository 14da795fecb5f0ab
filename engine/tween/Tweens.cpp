#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathTweenCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweenCore.h"

namespace Engine {
namespace {

template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Add(core);
    return Tween(core);
}

// A tween of one transform value; the lambdas hold the raw pointer, which the core only uses while the target
// (the transform) is alive.
template <class T>
Tween MakeOn(const char* what, Transform* t, std::function<T()> getter, std::function<void(T)> setter, T end,
             float duration) {
    if (!t) {
        Log::Error(std::string("[Tweens] ") + what + ": no target");
        return {};
    }
    Tween tween = Make<T>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(t);
    return tween;
}

}  // namespace

Tween Tweens::Move(Transform* t, Vector3 end, float duration) {
    return MakeOn<Vector3>("Move", t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end,
                           duration);
}

Tween Tweens::MoveX(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveX", t, [t] { return t->position().x; },
        [t](float v) {
            Vector3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        end, duration);
}

Tween Tweens::MoveY(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveY", t, [t] { return t->position().y; },
        [t](float v) {
            Vector3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        end, duration);
}

Tween Tweens::MoveLocal(Transform* t, Vector3 end, float duration) {
    return MakeOn<Vector3>(
        "MoveLocal", t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
        duration);
}

Tween Tweens::MoveLocalX(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveLocalX", t, [t] { return t->localPosition().x; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::MoveLocalY(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveLocalY", t, [t] { return t->localPosition().y; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::MoveLocalZ(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "MoveLocalZ", t, [t] { return t->localPosition().z; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.z = v;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
    return MakeOn<Vector3>("Scale", t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                           end, duration);
}

Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }

Tween Tweens::ScaleX(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "ScaleX", t, [t] { return t->localScale().x; },
        [t](float v) {
            Vector3 s = t->localScale();
            s.x = v;
            t->SetLocalScale(s);
        },
        end, duration);
}

Tween Tweens::ScaleY(Transform* t, float end, float duration) {
    return MakeOn<float>(
        "ScaleY", t, [t] { return t->localScale().y; },
        [t](float v) {
            Vector3 s = t->localScale();
            s.y = v;
            t->SetLocalScale(s);
        },
        end, duration);
}

Tween Tweens::Rotate(Transform* t, float endDegrees, float duration) {
    return MakeOn<float>("Rotate", t, [t] { return t->rotation(); }, [t](float v) { t->SetRotation(v); },
                         endDegrees, duration);
}

Tween Tweens::LocalRotate(Transform* t, float endDegrees, float duration) {
    return MakeOn<float>(
        "LocalRotate", t, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, endDegrees,
        duration);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, float duration, bool isLocal) {
    if (!t) {
        Log::Error("[Tweens] Path: no target");
        return {};
    }
    auto core = std::make_shared<PathTweenCore>(t, std::move(points), duration, isLocal);
    TweenManager::Add(core);
    return Tween(core);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, std::vector<float> legDurations, bool isLocal) {
    if (!t) {
        Log::Error("[Tweens] Path: no target");
        return {};
    }
    auto core = std::make_shared<PathTweenCore>(t, std::move(points), std::move(legDurations), isLocal);
    TweenManager::Add(core);
    return Tween(core);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration) {
    if (!getter || !setter) {
        Log::Error("[Tweens] ToAlpha: no getter or setter");
        return {};
    }
    auto readAlpha = [getter] { return getter().a; };
    auto writeAlpha = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
    return Make<float>(readAlpha, writeAlpha, endAlpha, duration);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn) {
    auto core = std::make_shared<SequenceCore>();
    core->delay = delay > 0.0f ? delay : 0.0f;
    core->onComplete = std::move(fn);
    TweenManager::Add(core);
    return Tween(core);
}

namespace {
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

int32_t Tweens::Kill(GameObject* object, bool complete) {
    if (!object) return 0;
    const void* tr = object->transform();
    return KillMatching(
        [object, tr](const TweenCore& t) {
            if (t.id == object || t.id == tr) return true;
            const Object* target = t.TargetObject();
            if (target == object) return true;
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
    TweenManager::ForEach([&](const std::shared_ptr<TweenCore>& t) { any = any || (id && t->id == id); });
    return any;
}

int32_t Tweens::ActiveCount() { return static_cast<int32_t>(TweenManager::Count()); }

}  // namespace Engine
