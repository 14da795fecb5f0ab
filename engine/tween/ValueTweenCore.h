#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// Unclamped interpolation of the tweenable value types (overshooting eases such as OutBack go past the end).
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A tween of one value of type T (float, Vector2, Vector3, Color) read through a getter and written through a
// setter: every kind of transform tween and every custom value tween is one of these.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {
        SetDuration(duration);
    }

    // Starts from value instead of the value found at the start; the setter shows it at once.
    void SetFrom(T value) {
        _from = value;
        if (_setter && !TargetGone()) _setter(value);
    }
    // The values it runs between (valid once it started).
    T StartValue() const { return _start; }
    T EndValue() const { return _resolvedEnd; }

protected:
    void Startup() override {
        _start = _from ? *_from : (_getter ? _getter() : T{});
        _resolvedEnd = relative ? _start + _end : _end;
    }

    void Render(const LoopPoint&, const LoopPoint& to, bool) override {
        if (!_setter || TargetGone()) return;
        const float e = Easing::Evaluate(ease, static_cast<float>(to.fraction));
        _setter(TweenLerp(_start, _resolvedEnd, e));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    std::optional<T> _from;
    T _start{};
    T _resolvedEnd{};
};

}  // namespace Engine
