/*
 * Plays animation clips on a game object. Each clip has a state with its own time and enabled
 * flag, and playing a clip means enabling its state. OnEnable puts the component on a shared list;
 * after each update StepAll walks a copy of that list, Advance goes through the enabled states,
 * and AdvanceState samples the clip and fires the events passed. Event handlers may stop, replace
 * or destroy what is being advanced, so the loops test for that before going on. When a clip ends
 * and nothing else plays, the next queued name starts.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/core/Hooks.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/template/ComponentRegistry.h"

namespace Engine {
namespace {

// The list holds plain pointers, so OnDisable has to take a component out before it goes away.
std::vector<Animation*>& Live() {
    static std::vector<Animation*> live;
    return live;
}

void InstallHook() {
    static bool installed = false;
    // One hook serves all components; a second one would advance each clip twice a frame.
    if (installed) return;
    installed = true;
    Hooks::AddPermanent(HookPhase::PostUpdate, HookOrder::Animation, [] { Animation::StepAll(Time::deltaTime()); });
}

constexpr int64_t MaxRoundsPerAdvance = 1000;  // a tiny looping clip and a long frame must not spin

}  // namespace

void Animation::Describe(FieldBinder<Animation>& b) {
    b.Custom("clips",
             [](Animation& a, const FieldBinder<Animation>::Json& j, const TemplateContext& ctx, std::string& err) {
                 if (!j.is_array()) {
                     err = "expected a list of clip paths or clips";
                     return false;
                 }
                 for (size_t i = 0; i < j.size(); ++i) {
                     std::shared_ptr<const AnimationClip> clip;
                     if (j[i].is_string()) {
                         const std::string path = j[i].get<std::string>();
                         clip = AnimationClip::Load(path);
                         if (!clip) {
                             err = "clip '" + path + "' is missing or malformed";
                             return false;
                         }
                     } else {
                         std::string why;
                         clip = AnimationClip::Parse(j[i], ctx.path() + "#" + std::to_string(i), why);
                         if (!clip) {
                             err = "clip " + std::to_string(i) + ": " + why;
                             return false;
                         }
                     }
                     // Clips are added as they are read, so a bad entry leaves the ones before it
                     // in place. Of two clips with the same name, the later replaces the earlier.
                     a.AddClip(clip);
                 }
                 return true;
             })
        .Field("clip", &Animation::_defaultClip)
        .Field("playAutomatically", &Animation::_playAutomatically);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    if (!clip) return;
    // The name is copied here because the next line moves the clip away.
    const std::string key = name.empty() ? clip->Name : name;
    auto state = std::make_unique<AnimationState>(key, std::move(clip));
    for (auto& s : _states) {
        if (s->name() == key) {
            // Replacing in place keeps the clip's position, and so the default choice of clipName.
            // The old state is destroyed, so pointers to it from GetState end here.
            s = std::move(state);
            return;
        }
    }
    _states.push_back(std::move(state));
}

const std::string& Animation::clipName() const {
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const std::string none;
    if (!_defaultClip.empty()) return _defaultClip;
    return _states.empty() ? none : _states.front()->name();
}

bool Animation::Play() {
    const std::string& name = clipName();
    if (name.empty()) return false;
    return Play(name);
}

// Stops the other clips, but a clip that is already playing carries on from its time: at 0.4 s it
// stays at 0.4 s. To restart it, call Stop first. An unknown name returns before the queue or a
// playing clip is touched.
bool Animation::Play(const std::string& name) {
    AnimationState* state = GetState(name);
    if (!state) {
        Log::Warning("[Animation] " + (gameObject() ? gameObject()->name() : std::string("?")) + ": no clip '" + name +
                     "'");
        return false;
    }
    _queue.clear();
    for (auto& s : _states) {
        if (s.get() != state && s->enabled()) {
            s->SetEnabled(false);
            s->SetTime(0);
        }
    }
    if (!state->enabled()) {
        state->SetTime(0);
        state->SetEnabled(true);
    }
    return true;
}

void Animation::PlayQueued(const std::string& name) {
    if (!isPlaying()) {
        Play(name);
        return;
    }
    // The name is looked up only when its turn comes. A looping clip does not end by itself, so
    // names queued behind it wait until it is stopped or another is played.
    _queue.push_back(name);
}

void Animation::StopAllStates() {
    for (auto& s : _states) {
        if (s->enabled() || s->time() != 0) {
            s->SetEnabled(false);
            s->SetTime(0);
        }
    }
}

void Animation::Stop() {
    _queue.clear();
    StopAllStates();
}

// The queue stays as it is and is not started from here; AdvanceState takes from it when a clip
// runs to its end.
void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->SetEnabled(false);
        s->SetTime(0);
    }
}

void Animation::Rewind(const std::string& name) { SetTime(name, 0); }

bool Animation::isPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->enabled(); });
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled();
}

void Animation::Sample() {
    if (!gameObject()) return;
    for (auto& s : _states) {
        if (s->enabled()) s->clip().SampleAt(*gameObject(), s->WrappedTime(s->time()));
    }
}

AnimationState* Animation::GetState(const std::string& name) {
    for (auto& s : _states)
        if (s->name() == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::GetState(const std::string& name) const {
    for (const auto& s : _states)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool Animation::SetTime(const std::string& name, float time) {
    AnimationState* s = GetState(name);
    if (!s) return false;
    s->SetTime(time);
    return true;
}

float Animation::GetLength(const std::string& name) const {
    const AnimationState* s = GetState(name);
    return s ? s->length() : 0.0f;
}

void Animation::Fire(const AnimationEvent& event, const AnimationState& state) {
    // The set is reached only when no component answered, and it lets each pair of clip and
    // function warn once instead of at each loop.
    if (ComponentRegistry::SendMessage(*gameObject(), event.FunctionName, event.Args) == 0 &&
        _warnedEvents.insert(state.name() + "/" + event.FunctionName).second) {
        Log::Warning("[Animation] " + gameObject()->name() + ": clip '" + state.name() + "' calls '" +
                     event.FunctionName + "', which no component of the object has");
    }
}

void Animation::AdvanceState(AnimationState& state, float dt) {
    const AnimationClip& clip = state.clip();
    const float len = clip.Length;
    const float from = state._time;
    const bool inclusive = state._fromInclusive;
    const float to = from + dt * state._speed;
    // A clip of zero length cannot repeat, which keeps the divisions by len below valid.
    const bool repeats = (state._wrap == WrapMode::Loop || state._wrap == WrapMode::PingPong) && len > 0;
    const bool ends = state._wrap == WrapMode::Once && to >= len;
    // For a clip that does not repeat, the window stops at its end: from 0.9 to 1.2 in a 1 s clip
    // covers events up to 1.0.
    const float eventEnd = repeats ? to : std::min(to, len);

    // The new time is stored before any handler runs, so a handler that sets the time is not
    // overwritten afterwards.
    state._time = ends ? len : to;
    state._fromInclusive = false;
    const uint32_t version = state._version;
    Ref<Animation> self = this;

    clip.SampleAt(*gameObject(), state.WrappedTime(state._time));

    // The events in the play-time window (from, eventEnd], from included after a start.
    if (to >= from && !clip.Events.empty()) {
        struct Due {
            double at;
            const AnimationEvent* event;
        };
        // Reached only when time did not run backwards; a negative speed samples the clip but
        // fires no events.
        std::vector<Due> due;
        int64_t k0 = 0, k1 = 0;
        if (repeats) {
            // Rounds are numbered from play time 0. In a 2 s loop going from 1.5 to 4.5, rounds 0
            // to 2 are searched, and an event at 0.5 is due at 2.5 and 4.5.
            k0 = static_cast<int64_t>(std::floor(from / len));
            // The cap limits the events, not the time: a 0.001 s clip and a 5 s frame search 1001
            // rounds and skip the events of the rest.
            k1 = std::min(static_cast<int64_t>(std::floor(eventEnd / len)), k0 + MaxRoundsPerAdvance);
        }
        for (int64_t k = k0; k <= k1; ++k) {
            for (const auto& e : clip.Events) {
                // Odd ping-pong rounds run backwards, so in a 2 s clip an event at 0.5 falls 1.5
                // into round 1, at play time 3.5.
                double local = (state._wrap == WrapMode::PingPong && (k % 2) != 0) ? len - e.Time : e.Time;
                double at = static_cast<double>(k) * len + local;
                // Including the start lets an event at time 0 fire on the first step; leaving it
                // out afterwards stops an event on a frame boundary from firing twice.
                bool after = inclusive ? at >= from : at > from;
                if (after && at <= eventEnd) due.push_back({at, &e});
            }
        }
        // Mirrored rounds collect their events in reverse order, so they are sorted; events at the
        // same time keep the clip's order.
        std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
        for (const Due& d : due) {
            Fire(*d.event, state);
            // This comes before the version test because the state belongs to the component and is
            // gone with it.
            if (!self || IsDestroying() || !gameObject() || gameObject()->IsDestroying()) return;
            if (state._version != version || !isActiveAndEnabled()) return;  // the handler took over
        }
    }

    if (ends && state._version == version) {
        state.SetEnabled(false);
        state.SetTime(0);
        if (!isPlaying() && !_queue.empty()) {
            std::string next = _queue.front();
            _queue.erase(_queue.begin());
            // Play clears the queue, so the remaining names are set aside and put back: with b and
            // c queued, b starts and c stays.
            std::vector<std::string> rest = std::move(_queue);
            Play(next);
            _queue = std::move(rest);
        }
    }
}

void Animation::Advance(float dt) {
    if (!gameObject()) return;
    // Most animations of a scene rest (a view's clip played once): nothing to advance, no handle to take.
    if (std::none_of(_states.begin(), _states.end(), [](const auto& s) { return s->enabled(); })) return;
    Ref<Animation> self = this;
    // The loop goes by index and reads the size anew because a handler may add clips and move the
    // list's storage.
    for (size_t i = 0; i < _states.size(); ++i) {
        AnimationState* state = _states[i].get();
        if (!state->enabled()) continue;
        AdvanceState(*state, dt);
        if (!self || IsDestroying() || !isActiveAndEnabled()) return;
    }
}

void Animation::StepAll(float dt) {
    // Handlers may enable, disable or destroy animations, which changes the live list. The copy
    // keeps the walk steady, and its handles are checked before use. An animation enabled during
    // the step first advances in the next one.
    std::vector<Ref<Animation>> snapshot(Live().begin(), Live().end());
    for (auto& ref : snapshot) {
        Animation* a = ref.Get();
        if (a && a->isActiveAndEnabled() && !a->IsDestroying()) a->Advance(dt);
    }
}

void Animation::OnEnable() {
    InstallHook();
    Live().push_back(this);
    // OnDisable rewinds the clips, so after each enabling the default clip starts from its
    // beginning.
    if (_playAutomatically) Play();
}

void Animation::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    Stop();
}

}  // namespace Engine
