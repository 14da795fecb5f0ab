#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenAnimation.h"

namespace Utils {

// Plays editor-made lists of tween animations: a start list, a loop list that repeats after it, an end list and
// a rewind list. Controls and animations of the scene call it; the lists are filled from the template.
class TweenGroup : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::TweenAnimation>> _start;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _loop;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _end;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _rewind;

    // Play of the start, end or rewind list.
    void PlayStart() { Play(_start); }
    void PlayEnd() { Play(_end); }
    void Rewind() { Play(_rewind); }
    // Restarts (delay included) and plays every animation of the list in order; the last one, when it completes,
    // plays the loop list, which chains the same way, so the loop list repeats while its last tween completes.
    // Animations that no longer exist are skipped.
    void Play(const std::vector<Engine::Ref<Engine::TweenAnimation>>& list);
};

}  // namespace Utils
