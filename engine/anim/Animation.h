#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/Component.h"
#include "engine/template/FieldBinder.h"

namespace Engine {

// An animation player with named clips. The frame loop advances every live player by the game frame time
// (after LateUpdate): each playing clip moves on, its pose is applied to the object and its children and its
// events call methods of the object's components by name (ComponentRegistry::SendMessage).
//
// Events fire exactly once as playback reaches their time: an event at time e fires in the advance that goes
// from before e to e or later, and after Play, a rewind or SetTime to exactly e it fires in the next advance.
// Sample and SetTime fire nothing. A looping clip fires its events again on every round.
//
// In a template: {"type": "Animation", "clips": ["Anim/ColorBombHint", {...inline clip...}],
//                 "clip": "ColorBombHint", "playAutomatically": true}
// "clip" names the default clip (else the first); with playAutomatically the default clip plays whenever the
// player becomes live. Becoming inactive stops every clip.
class Animation : public Component {
public:
    static void Describe(FieldBinder<Animation>& b);

    // Adds a clip under name (empty: the clip's own name), replacing a clip of that name.
    void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name = "");
    // Number of clips.
    size_t clipCount() const { return _states.size(); }
    // The default clip's name: the one set ("clip" in a template), else the first clip's; "" without clips.
    // Effects time themselves by its length (GetLength(clipName())).
    const std::string& clipName() const;
    void SetClip(const std::string& name) { _defaultClip = name; }
    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool value) { _playAutomatically = value; }

    // Plays the default clip; false when there is none.
    bool Play();
    // Plays the clip and stops the others (and forgets the queue). A clip that is already playing goes on from
    // where it is; a stopped one starts at 0. False (warning logged) when the player has no such clip.
    bool Play(const std::string& name);
    // Plays the clip once the clips playing now have finished (at once when nothing plays).
    void PlayQueued(const std::string& name);
    // Stops every clip and rewinds it to 0 (the pose stays as it is); forgets the queue.
    void Stop();
    // Stops and rewinds one clip.
    void Stop(const std::string& name);
    // Sets a clip's time to 0.
    void Rewind(const std::string& name);
    // True while some clip plays, or that clip plays.
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Applies the pose of every playing clip at its current time now (no events).
    void Sample();

    // The state of a clip, or nullptr.
    AnimationState* GetState(const std::string& name);
    const AnimationState* GetState(const std::string& name) const;
    // Sets a clip's time (AnimationState::SetTime); false when there is no such clip.
    bool SetTime(const std::string& name, float time);
    // A clip's length in seconds (0 when there is no such clip).
    float GetLength(const std::string& name) const;

    // Moves the playing clips on by dt seconds (the frame loop calls it with the game frame time).
    void Advance(float dt);
    // Advances every live player (the frame loop's animation step).
    static void StepAll(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopAllStates();
    void AdvanceState(AnimationState& state, float dt);
    void Fire(const AnimationEvent& event, const AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> _states;
    std::string _defaultClip;
    bool _playAutomatically = true;
    std::vector<std::string> _queue;
    std::set<std::string> _warnedEvents;  // an event without a receiver is reported once per player
};

}  // namespace Engine
