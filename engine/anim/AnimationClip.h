#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

namespace Engine {

class GameObject;

// What a clip does at its end: Once stops (and rewinds), Loop starts over, PingPong plays back and forth,
// ClampForever holds the last pose and keeps playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// A named set of keyframe curves and events, from a JSON file at a resource path ("Anim/ColorBombHint" is
// Anim/ColorBombHint.json) or embedded in a template's Animation component:
//
//   {"name": "ColorBombHint", "length": 1.0, "wrap": "Loop",
//    "curves": [{"path": "Icon", "property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [1.2, 1.2, 1]]]},
//               {"property": "alpha", "step": true, "keys": [{"t": 0, "v": 1}, {"t": 0.9, "v": 0}]},
//               {"path": "Glow", "property": "active", "keys": [[0, true], [0.5, false]]},
//               {"property": "sprite", "keys": [[0, "Play/pfx_spark"], [0.2, "Play/pfx_glow"]]}],
//    "events": [{"time": 0.3, "function": "PlaySfx", "int": 14}, {"time": 0.9, "function": "End"}]}
//
// "length" defaults to the latest key or event; "wrap" to "Once". Values: numbers, [x, y(, z)] vectors,
// colours as [r, g, b(, a)] or "#RRGGBB(AA)", true/false, sprites as "<Atlas>/<sprite>" (checked at load). An event's argument is "string",
// "int" or "float".
class AnimationClip {
public:
    using Json = nlohmann::json;

    std::string Name;
    float Length = 0.0f;
    WrapMode Wrap = WrapMode::Once;
    std::vector<AnimationCurve> Curves;
    std::vector<AnimationEvent> Events;  // by time (stable for equal times)

    // A clip from its JSON; nullptr with the reason in error. defaultName is used when it has no "name".
    static std::shared_ptr<const AnimationClip> Parse(const Json& json, const std::string& defaultName,
                                                      std::string& error);
    // The clip at a resource path, parsed once and cached (a failure too, logged once); nullptr on failure.
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);

    // Applies the pose at time t (already wrapped into 0..Length) to the objects below root.
    void SampleAt(GameObject& root, float t) const;
};

}  // namespace Engine
