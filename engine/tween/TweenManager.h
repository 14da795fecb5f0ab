#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace Engine {

// Owns the free (not nested) tweens and steps them once a frame in the engine's post-update phase (installed with
// the first tween). Tweens made before the tween phase of a frame take their first step in that frame; tweens made
// during the tween phase (in a tween callback) take theirs in the next frame, and so do tweens restarted or resumed
// then. Engine::Reset kills every tween
// without callbacks.
class TweenManager {
public:
    // Takes a new free tween.
    static void Add(const std::shared_ptr<TweenCore>& tween);
    // The tween phase: every playing tween advances by the frame's game time (or real time when it ignores the
    // time scale), in the order the tweens were made.
    static void Step();
    // Calls fn for each active free tween, in creation order (a snapshot: fn may kill or create tweens).
    static void ForEach(const std::function<void(const std::shared_ptr<TweenCore>&)>& fn);
    // True during the tween phase.
    static bool IsStepping();
    // Number of tween phases begun so far.
    static uint64_t StepNumber();
    // Number of active free tweens.
    static size_t Count();
    // Kills every tween at once, without callbacks (engine reset).
    static void Clear();
};

}  // namespace Engine
