/*
 * Plays tweens and callbacks from a list sorted by start time. Additions pass a check, then Place
 * inserts them and stretches the duration to cover them. Render eases the loop time into a
 * timeline position, and MoveTo brings the items to it, forward in list order or backward in
 * reverse. User code run on the way may kill the sequence, so MoveTo checks for that after each
 * item it runs.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/Check.h"
#include "engine/Log.h"
#include "engine/tween/Easing.h"

namespace Engine {

bool SequenceCore::CanChange() const {
    if (!CheckWarn(_active, "[Sequence] Cannot add to a killed sequence")) return false;
    // MoveTo holds references into _items while it runs callbacks, and an insertion could move the
    // elements under it.
    if (!Check(!_rendering, "[Sequence] Cannot add to a sequence from inside its own step")) return false;
    return true;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange()) return false;
    if (!CheckWarn(tween && tween->IsActive(), "[Sequence] Cannot add a missing or killed tween")) return false;
    if (!Check(tween->_parent == nullptr, "[Sequence] The tween already belongs to a sequence")) return false;
    // Walking up the parents also catches indirect cycles, such as adding B to A when A already
    // sits inside B.
    for (const TweenCore* p = this; p; p = p->_parent) {
        if (!Check(p != tween.get(), "[Sequence] A sequence cannot contain itself")) return false;
    }
    if (tween->loops < 0) {
        Log::Warning("[Sequence] Endless loops inside a sequence play once");
        tween->loops = 1;
    }
    tween->_parent = this;
    tween->_playing = true;
    return true;
}

void SequenceCore::Place(Item item) {
    // The child's length is measured once, here. Changing its delay or loops afterwards does not
    // move the sequence's end.
    const double end = item.start + (item.tween ? item.tween->FullDuration() : 0.0);
    _duration = std::max(_duration, end);
    // upper_bound lands after items with an equal start, which keeps them in the order they were
    // added.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](double s, const Item& other) { return s < other.start; });
    _items.insert(at, std::move(item));
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(_duration, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(_lastStart, tween); }

bool SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
    if (!Adopt(tween)) return false;
    time = std::max(time, 0.0);
    // Only tweens set this; intervals and callbacks leave it alone. Appending 1 s, joining 2 s and
    // appending again gives starts 0, 0 and 2.
    _lastStart = time;
    Place(Item{time, tween, nullptr, false});
    return true;
}

void SequenceCore::AppendInterval(double seconds) {
    if (!CanChange()) return;
    _duration += std::max(seconds, 0.0);
}

void SequenceCore::AppendCallback(std::function<void()> fn) { InsertCallback(_duration, std::move(fn)); }

void SequenceCore::InsertCallback(double time, std::function<void()> fn) {
    if (!CanChange() || !fn) return;
    Place(Item{std::max(time, 0.0), nullptr, std::move(fn), false});
}

double SequenceCore::SequencePosition(const LoopPoint& p) const {
    return static_cast<double>(Easing::Evaluate(ease, static_cast<float>(p.fraction))) * _duration;
}

bool SequenceCore::MoveTo(double position, bool fire) {
    const double from = _position;
    _position = position;
    _rendering = true;
    bool alive = true;
    // An unchanged position counts as forward, so a first step at 0 still runs the items that
    // start at 0.
    if (position >= from) {
        for (size_t i = 0; i < _items.size() && alive; ++i) {
            Item& item = _items[i];
            if (item.start > position) break;
            if (!item.tween) {
                if (item.fired) continue;
                // Marked even when fire is false, so a silent jump uses the callback up until a
                // rewind or a backward move re-arms it.
                item.fired = true;
                if (fire) Invoke(item.callback);
            } else {
                TweenCore& child = *item.tween;
                const double local = position - item.start;
                if (child._complete && local >= child.FullDuration()) continue;
                if (child._initialized && child._started && local == child._time) continue;
                child.Advance(local, fire);
            }
            alive = _active;
        }
    } else {
        // Backward (the return half of a yoyo): positions only, no callbacks.
        for (size_t i = _items.size(); i-- > 0 && alive;) {
            Item& item = _items[i];
            if (!item.tween) {
                // Re-armed once the timeline is before it, so the next forward pass fires it
                // again; a callback exactly at position stays fired.
                if (item.start > position) item.fired = false;
                continue;
            }
            TweenCore& child = *item.tween;
            if (!child._initialized) continue;
            // Items that start after position are held at their own time 0.
            const double local = std::max(0.0, position - item.start);
            if (local != child._time) child.Advance(local, false);
            alive = _active;
        }
    }
    _rendering = false;
    return alive;
}

void SequenceCore::Render(const LoopPoint& from, const LoopPoint& to, bool fire) {
    if (TargetGone()) return;
    if (to.loop != from.loop) {
        // Finish the loop that was running, then begin the new one.
        const bool backward = loopType == LoopType::Yoyo && (from.loop % 2) == 1;
        // With 2 s loops and Restart, a step from 1.9 to 0.1 of the next loop first moves to 2, so
        // late items still run, then rewinds and moves to 0.1. A yoyo turns round without the
        // rewind.
        if (!MoveTo(backward ? 0.0 : _duration, fire)) return;
        if (loopType == LoopType::Restart) OnRewind();
    }
    MoveTo(SequencePosition(to), fire);
}

void SequenceCore::OnRewind() {
    // Latest items first, so that where items share a target the earliest start values win.
    for (size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        item.fired = false;
        if (item.tween) item.tween->RewindSilently();
    }
    _position = 0.0;
}

void SequenceCore::OnFinished() {
    for (Item& item : _items) {
        if (item.tween) item.tween->Finish(false);
        // Frees what the callbacks captured, for instance a handle to this very sequence that
        // would otherwise keep it alive.
        item.callback = nullptr;
    }
}

}  // namespace Engine
