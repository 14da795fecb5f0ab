/*
 * Passes each timeline edit on to the shared sequence core and returns the same handle for
 * chaining; an empty handle ignores the call, and a refusal by the core does not show in the
 * return value.
 */
#include "engine/tween/Sequence.h"

#include <utility>

namespace Engine {

Sequence& Sequence::Append(const Tween& tween) {
    if (_seq) _seq->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (_seq) _seq->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (_seq) _seq->Insert(time, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (_seq) _seq->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (_seq) _seq->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (_seq) _seq->InsertCallback(time, std::move(fn));
    return *this;
}

}  // namespace Engine
