/*
 * Draws from a current range and succeeds when the draw reaches the threshold. Each miss moves the
 * bounds up towards that threshold, and a success puts them back.
 */
#include "puzzle/model/RangeRandom.h"

#include "framework/random/RandomDefine.h"

namespace Data::Play {
namespace {
// cur * now / old, truncated toward zero and widened so that large bounds cannot overflow; 0 for old 0.
int32_t Rescale(int32_t cur, int32_t now, int32_t old) {
    if (old == 0) return 0;
    return static_cast<int32_t>(static_cast<int64_t>(cur) * now / old);
}
}  // namespace

void RangeRandom::SetValue(int32_t min, int32_t max, int32_t shoot) {
    const int32_t oldMin = _min;
    const int32_t oldMax = _max;
    _min = min;
    _max = max;
    _shoot = shoot;
    // A minimum of -1 marks the trial as unset, so there is no progress to carry over.
    if (oldMin == -1) {
        _curMin = min;
        _curMax = max;
        return;
    }
    // With a current maximum of 6, raising the bound from 10 to 20 gives 6 * 20 / 10 = 12.
    _curMax = Rescale(_curMax, max, oldMax);
    _curMin = Rescale(_curMin, min, oldMin);
}

void RangeRandom::SetValue(const std::vector<int32_t>& values) {
    auto at = [&](size_t i) { return i < values.size() ? values[i] : 0; };
    SetValue(at(0), at(1), at(2));
}

bool RangeRandom::IsLuck(int32_t minOffset, int32_t maxOffset) {
    const int64_t lo = static_cast<int64_t>(_curMin) + minOffset;
    const int64_t hi = static_cast<int64_t>(_curMax) + maxOffset;
    bool luck = true;
    if (lo <= hi) {
        const int32_t r = Utils::RandomDefine::GetPlayRandom("RangeRandom", static_cast<int32_t>(lo),
                                                             static_cast<int32_t>(hi + 1));
        luck = r >= _shoot;
    }
    if (luck) {
        ResetRange();
        return true;
    }
    // With a threshold of 5, a miss turns 2..5 into 3..5.
    if (_curMin < _shoot) ++_curMin;
    if (_curMax < _shoot) ++_curMax;
    return false;
}

}  // namespace Data::Play
