#pragma once
#include <cstdint>
#include <vector>

namespace Data::Play {

// A trial whose chance grows with every miss and falls back to its configured range after a success.
// Draws come from the play stream.
class RangeRandom {
public:
    // Sets the bounds. A trial that was set before keeps its progress: the current range is rescaled to the
    // new bounds (integer quotients, 0 where an old bound was 0).
    void SetValue(int32_t min, int32_t max, int32_t shoot);
    // The same with entries 0, 1 and 2; a shorter list fills the missing entries with 0.
    void SetValue(const std::vector<int32_t>& values);
    // One trial over [curMin + minOffset, curMax + maxOffset]. An empty range is a success without a draw.
    bool IsLuck(int32_t minOffset, int32_t maxOffset);
    // Marks the trial unset, so that the next SetValue starts it at its bounds.
    void Clear() { _min = -1; }
    // The current range back to the configured one.
    void ResetRange() {
        _curMin = _min;
        _curMax = _max;
    }

    bool IsSet() const { return _min != -1; }
    int32_t Min() const { return _min; }
    int32_t Max() const { return _max; }
    int32_t Shoot() const { return _shoot; }
    int32_t CurMin() const { return _curMin; }
    int32_t CurMax() const { return _curMax; }

private:
    int32_t _min = -1;
    int32_t _max = 0;
    int32_t _shoot = 0;
    int32_t _curMin = 0;
    int32_t _curMax = 0;
};

}  // namespace Data::Play
