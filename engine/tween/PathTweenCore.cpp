/*
 * Moves a transform along straight legs by turning eased time into a leg and a fraction of that
 * leg. The constructors either store given leg times or leave them to Startup, which fixes the
 * absolute points and, if needed, shares the duration out by length. Render relies on those points
 * and writes nothing before they exist.
 */
#include "engine/tween/PathTweenCore.h"

#include <numeric>
#include <utility>

#include "engine/tween/Easing.h"

namespace Engine {

PathTweenCore::PathTweenCore(Transform* target, std::vector<Vector3> waypoints, float duration, bool isLocal)
    : _transform(target), _waypoints(std::move(waypoints)), _isLocal(isLocal) {
    SetTarget(target);
    SetDuration(duration);
}

PathTweenCore::PathTweenCore(Transform* target, std::vector<Vector3> waypoints, std::vector<float> legDurations,
                             bool isLocal)
    : _transform(target), _waypoints(std::move(waypoints)), _legsGiven(true), _isLocal(isLocal) {
    SetTarget(target);
    for (size_t i = 0; i < _waypoints.size(); ++i) {
        // The index stops at the last entry, so times {1, 2} for three waypoints give legs of 1, 2
        // and 2 seconds. Negative times become 0.
        float d = legDurations.empty() ? 0.0f : legDurations[std::min(i, legDurations.size() - 1)];
        _legs.push_back(d > 0.0f ? d : 0.0);
    }
    _duration = std::accumulate(_legs.begin(), _legs.end(), 0.0);
}

Vector3 PathTweenCore::Read() const {
    Transform* t = _transform.Get();
    if (!t) return Vector3::zero();
    return _isLocal ? t->localPosition() : t->position();
}

void PathTweenCore::Write(Vector3 value) const {
    Transform* t = _transform.Get();
    if (!t) return;
    if (_isLocal) {
        t->SetLocalPosition(value);
    } else {
        t->SetPosition(value);
    }
}

void PathTweenCore::Startup() {
    // Read here and not in the constructor, so the path begins where the transform is when the
    // tween starts.
    const Vector3 start = TargetGone() ? Vector3::zero() : Read();
    _points.clear();
    _points.push_back(start);
    for (const Vector3& p : _waypoints) _points.push_back(relative ? start + p : p);
    if (_legsGiven) return;
    std::vector<double> lengths;
    double total = 0.0;
    for (size_t i = 1; i < _points.size(); ++i) {
        lengths.push_back(Vector3::Distance(_points[i - 1], _points[i]));
        total += lengths.back();
    }
    // Legs of length 3 and 1 with a duration of 2 get 1.5 and 0.5 seconds, which keeps the speed
    // even across corners before easing.
    _legs.clear();
    for (double len : lengths) {
        // Zero-length paths share the time evenly, so they still take their duration.
        _legs.push_back(total > 0.0 ? _duration * len / total : _duration / static_cast<double>(lengths.size()));
    }
}

void PathTweenCore::Render(const LoopPoint&, const LoopPoint& to, bool) {
    if (TargetGone() || _points.empty()) return;
    if (_points.size() == 1) {
        Write(_points[0]);
        return;
    }
    const double e = Easing::Evaluate(ease, static_cast<float>(to.fraction));
    // An ease that overshoots 1 is held at the last point, since no leg lies beyond it.
    if (e >= 1.0) {
        Write(_points.back());
        return;
    }
    double t = e * _duration;
    for (size_t i = 0; i < _legs.size(); ++i) {
        const double leg = _legs[i];
        // The strict comparison passes over legs of zero duration when t is 0 or more, so the
        // division below does not meet them.
        if (t < leg) {
            Write(Vector3::LerpUnclamped(_points[i], _points[i + 1], static_cast<float>(t / leg)));
            return;
        }
        t -= leg;
    }
    // Rounding in the subtractions can leave a little time after the last leg.
    Write(_points.back());
}

}  // namespace Engine
