/*
 * Turns the description fields of a component into one tween and steers it. Build picks the
 * factory by AnimationType, asks the binder lists for accessors when a colour or alpha is
 * animated, applies the shared settings and stores the handle in _tween. The control methods act
 * on that handle while it is active; Start, Play and Restart call Build when it is not. The binder
 * lists are shared by the whole process, so a binder has to be registered before the Build that
 * needs it.
 */
#include "engine/tween/TweenAnimation.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {
// A function-local static is created on first use, so a binder can be registered during static
// initialisation without depending on the order of source files.
std::vector<TweenAnimation::ColorBinder>& ColorBinders() {
    static std::vector<TweenAnimation::ColorBinder> binders;
    return binders;
}
std::vector<TweenAnimation::AlphaBinder>& AlphaBinders() {
    static std::vector<TweenAnimation::AlphaBinder> binders;
    return binders;
}

bool FindColor(GameObject* object, TweenAnimation::ColorAccess& access) {
    auto& binders = ColorBinders();
    for (auto it = binders.rbegin(); it != binders.rend(); ++it) {
        // A binder that returns true but leaves get or set empty counts as a decline, and the
        // search goes on to the next older one.
        if ((*it)(object, access) && access.get && access.set) return true;
    }
    // The engine's own renderers come last, so a module's binder can take over an object it knows better.
    return TweenShortcuts::BindRendererColor(object, access);
}

bool FindAlpha(GameObject* object, TweenAnimation::AlphaAccess& access) {
    auto& binders = AlphaBinders();
    for (auto it = binders.rbegin(); it != binders.rend(); ++it) {
        if ((*it)(object, access) && access.get && access.set) return true;
    }
    // A colour is as good: fade its alpha.
    TweenAnimation::ColorAccess color;
    if (!FindColor(object, color)) return false;
    access.get = [get = color.get] { return get().a; };
    // Reads the colour again at each write and replaces its alpha alone, so a red, green or blue
    // changed meanwhile by another tween is kept.
    access.set = [get = color.get, set = color.set](float a) { set(get().WithAlpha(a)); };
    access.owner = color.owner;
    return true;
}

constexpr std::array<std::pair<std::string_view, TweenAnimationType>, 7> kTypeNames = {{
    {"Move", TweenAnimationType::Move},
    {"LocalMove", TweenAnimationType::LocalMove},
    {"Scale", TweenAnimationType::Scale},
    {"Rotate", TweenAnimationType::Rotate},
    {"LocalRotate", TweenAnimationType::LocalRotate},
    {"Fade", TweenAnimationType::Fade},
    {"Color", TweenAnimationType::Color},
}};
}  // namespace

void TweenAnimation::AddColorBinder(ColorBinder binder) {
    if (binder) ColorBinders().push_back(std::move(binder));
}

void TweenAnimation::AddAlphaBinder(AlphaBinder binder) {
    if (binder) AlphaBinders().push_back(std::move(binder));
}

std::optional<TweenAnimationType> TweenAnimation::ParseType(std::string_view name) {
    for (const auto& [n, type] : kTypeNames) {
        // Equal length is required first, which keeps name[i] in range: "localmove" matches
        // LocalMove, while "Local" is rejected here.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i) {
            // The casts matter because std::tolower is undefined for negative values, which a
            // plain char may hold.
            same = std::tolower(static_cast<unsigned char>(n[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        }
        if (same) return type;
    }
    return std::nullopt;
}

// _tween is assigned only at the very end, so a false return leaves the previous handle as it was.
// The new tween is already playing; a caller that wants it to wait must pause it.
bool TweenAnimation::Build() {
    Transform* t = transform();
    if (!t) return false;
    Tween made;
    switch (AnimationType) {
        case TweenAnimationType::Move:
            made = Tweens::Move(t, ToVector, Duration);
            if (UseFrom) made.From(FromVector);
            break;
        case TweenAnimationType::LocalMove:
            made = Tweens::MoveLocal(t, ToVector, Duration);
            if (UseFrom) made.From(FromVector);
            break;
        case TweenAnimationType::Scale:
            made = Tweens::Scale(t, ToVector, Duration);
            if (UseFrom) made.From(FromVector);
            break;
        case TweenAnimationType::Rotate:
            made = Tweens::Rotate(t, ToFloat, Duration);
            if (UseFrom) made.From(FromFloat);
            break;
        case TweenAnimationType::LocalRotate:
            made = Tweens::LocalRotate(t, ToFloat, Duration);
            if (UseFrom) made.From(FromFloat);
            break;
        case TweenAnimationType::Fade: {
            AlphaAccess access;
            if (!FindAlpha(gameObject(), access)) {
                Log::Error("[TweenAnimation] Fade on '" + gameObject()->name() + "': no graphic or group to fade");
                return false;
            }
            // The accessors belong to access.owner, not to the transform. Setting the id to the
            // transform lets a kill by that id reach this tween too, as it does the movement
            // tweens.
            made = Tweens::To(access.owner, access.get, access.set, ToFloat, Duration).SetId(t);
            if (UseFrom) made.From(FromFloat);
            break;
        }
        case TweenAnimationType::Color: {
            ColorAccess access;
            if (!FindColor(gameObject(), access)) {
                Log::Error("[TweenAnimation] Color on '" + gameObject()->name() + "': no graphic to colour");
                return false;
            }
            made = Tweens::To(access.owner, access.get, access.set, ToColor, Duration).SetId(t);
            if (UseFrom) made.From(FromColor);
            break;
        }
    }
    if (!made) return false;
    Ref<TweenAnimation> self = this;
    // Auto-kill is off so that a completed tween stays active for Play and Restart. With it on,
    // the next Play would build a new tween that takes new start values.
    made.SetTarget(this)
        .SetDelay(Delay)
        .SetEase(EaseType)
        .SetLoops(Loops, LoopKind)
        .SetRelative(Relative)
        .SetIgnoreTimeScale(IgnoreTimeScale)
        .SetAutoKill(false)
        .OnComplete([self] {
            // The tween may outlast the component, so the callback goes through a Ref and runs
            // neither action once the component is gone.
            TweenAnimation* me = self.Get();
            if (!me) return;
            // Copies: either action may replace the other (a group chaining the next list).
            auto event = me->OnCompleteEvent;
            auto action = me->_completeAction;
            if (event) event();
            if (action) action();
        });
    _tween = made;
    return true;
}

bool TweenAnimation::EnsureTween() { return _tween.IsActive() || Build(); }

void TweenAnimation::Start() {
    // A tween already made by an earlier Play or Restart is left as it is, even when AutoPlay is
    // off.
    if (_tween.IsActive()) return;
    if (!Build()) return;
    if (!AutoPlay) _tween.Pause();
}

void TweenAnimation::Play() {
    if (_tween.IsActive()) {
        if (_tween.IsComplete()) {
            // The core does not tick a complete tween, so resuming it would show nothing. Restart
            // clears the complete state and waits the delay again.
            _tween.Restart(true);
        } else {
            _tween.Play();
        }
        return;
    }
    Build();
}

void TweenAnimation::Pause() { _tween.Pause(); }

void TweenAnimation::Restart() {
    if (!EnsureTween()) return;
    _tween.Restart(true);
}

void TweenAnimation::Rewind() {
    if (!_tween.IsActive()) return;
    _tween.Restart(true);
    // Restart sets the tween playing, so the pause has to come after it.
    _tween.Pause();
}

void TweenAnimation::Complete() { _tween.Complete(); }

void TweenAnimation::Kill() {
    _tween.Kill(false);
    // With an empty handle the next Play or Restart goes through Build, which reads the
    // description fields again.
    _tween = Tween();
}

void TweenAnimation::OnDestroy() { _tween.Kill(false); }

}  // namespace Engine
