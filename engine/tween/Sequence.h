#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace Engine {

// A handle to a sequence (Tweens::NewSequence()): tweens and callbacks on one timeline, itself a tween (delay,
// loops, callbacks, kill, restart as any tween).
//
//     Sequence s = Tweens::NewSequence();
//     s.Append(Tweens::MoveLocalY(bar, 0.0f, fall).SetEase(Ease::Linear))
//      .Join(Tweens::Scale(bar, 1.2f, fall))
//      .AppendInterval(0.3f)
//      .AppendCallback([] { ... });
//
// A tween added to a sequence is taken over by it (it no longer plays on its own); add tweens before the
// sequence reaches them. Adding a killed tween, a tween of another sequence or a sequence to itself is refused
// (error logged).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), _seq(std::move(core)) {}

    // At the end of the sequence.
    Sequence& Append(const Tween& tween);
    // At the same start as the last tween appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    // At time seconds from the start.
    Sequence& Insert(float time, const Tween& tween);
    // Seconds of nothing at the end.
    Sequence& AppendInterval(float seconds);
    // A callback at the end.
    Sequence& AppendCallback(std::function<void()> fn);
    // A callback at time seconds.
    Sequence& InsertCallback(float time, std::function<void()> fn);

private:
    std::shared_ptr<SequenceCore> _seq;
};

}  // namespace Engine
