#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace Engine {

// The play state of one clip of an Animation player: its time, speed, wrap mode and whether it is playing.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
        : _name(std::move(name)), _clip(std::move(clip)), _wrap(_clip->Wrap) {}

    // The name the player knows the clip by.
    const std::string& name() const { return _name; }
    const AnimationClip& clip() const { return *_clip; }
    // The clip's length in seconds.
    float length() const { return _clip->Length; }

    // Play time in seconds (a looping clip's time keeps growing; the pose uses it wrapped).
    float time() const { return _time; }
    // Moves the play time. Nothing fires: events at or after t fire as playback reaches them.
    void SetTime(float t) {
        _time = t < 0 ? 0 : t;
        _fromInclusive = true;
        ++_version;
    }
    // Time as a fraction of the length.
    float normalizedTime() const { return _clip->Length > 0 ? _time / _clip->Length : 0.0f; }

    // While enabled the player advances the state, samples its pose and fires its events.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) {
        _enabled = value;
        ++_version;
    }

    float speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    WrapMode wrapMode() const { return _wrap; }
    void SetWrapMode(WrapMode value) { _wrap = value; }

    // The time within the clip that the pose of play time t shows.
    float WrappedTime(float t) const;

private:
    friend class Animation;
    std::string _name;
    std::shared_ptr<const AnimationClip> _clip;
    float _time = 0.0f;
    // An event exactly at _time is still to fire (after a start or SetTime) rather than already fired.
    bool _fromInclusive = true;
    bool _enabled = false;
    float _speed = 1.0f;
    WrapMode _wrap = WrapMode::Once;
    // Bumped by every outside change, so an event handler that stops, restarts or moves the clip ends that
    // frame's event run.
    uint32_t _version = 0;
};

}  // namespace Engine
