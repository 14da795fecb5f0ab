#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

// A timeline of tweens and callbacks on one clock. Items are kept in order of their start time (equal starts in
// the order they were added); a step that passes several items runs them in that order, so a callback appended
// after a tween runs after that tween completed. A sequence's own ease is Linear unless set.
// A tween put into a sequence belongs to it: it is no longer stepped on its own, and killing or restarting the
// sequence kills or restarts it. Endless loops inside a sequence play once.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // At the end of the sequence.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    // At the start time of the last item appended, joined or inserted (0 when none).
    bool Join(const std::shared_ptr<TweenCore>& tween);
    // At time seconds from the sequence's start.
    bool Insert(double time, const std::shared_ptr<TweenCore>& tween);
    // Extends the sequence by seconds of nothing.
    void AppendInterval(double seconds);
    // A callback at the end of the sequence.
    void AppendCallback(std::function<void()> fn);
    // A callback at time seconds.
    void InsertCallback(double time, std::function<void()> fn);

    double LoopDuration() const override { return _duration; }

protected:
    void Render(const LoopPoint& from, const LoopPoint& to, bool fire) override;
    void OnRewind() override;
    void OnFinished() override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        bool fired = false;
    };

    bool Adopt(const std::shared_ptr<TweenCore>& tween);
    void Place(Item item);
    bool CanChange() const;
    // Moves the timeline to position seconds; false when the sequence was killed on the way.
    bool MoveTo(double position, bool fire);
    double SequencePosition(const LoopPoint& p) const;

    std::vector<Item> _items;
    double _lastStart = 0.0;
    double _position = 0.0;  // the timeline position shown last
    bool _rendering = false;
};

}  // namespace Engine
