#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// Moves a transform's world or local position in straight legs from where it starts through waypoints.
// Leg durations are either given one per waypoint, or shared out of the whole duration by leg length. The ease
// runs over the whole path. With relative, the waypoints are offsets from the start position.
class PathTweenCore final : public TweenCore {
public:
    // Legs timed by length, duration in all.
    PathTweenCore(Transform* target, std::vector<Vector3> waypoints, float duration, bool isLocal);
    // Legs with their own durations (one per waypoint; a shorter list repeats its last value, an empty one 0).
    PathTweenCore(Transform* target, std::vector<Vector3> waypoints, std::vector<float> legDurations, bool isLocal);

    // The absolute points of the path, the start first (valid once it started).
    const std::vector<Vector3>& Points() const { return _points; }
    // Seconds of each leg (valid once it started, or at once with given durations).
    const std::vector<double>& LegDurations() const { return _legs; }

protected:
    void Startup() override;
    void Render(const LoopPoint& from, const LoopPoint& to, bool fire) override;

private:
    Vector3 Read() const;
    void Write(Vector3 value) const;

    Ref<Transform> _transform;  // reads and writes nothing once the transform is gone
    std::vector<Vector3> _waypoints;
    std::vector<double> _legs;
    bool _legsGiven = false;
    bool _isLocal;
    std::vector<Vector3> _points;
};

}  // namespace Engine
