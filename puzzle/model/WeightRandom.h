#pragma once
#include <cstdint>
#include <vector>

namespace Data::Play {

// A weighted index drawn from the play stream.
class WeightRandom {
public:
    void SetValue(int32_t first, int32_t second, int32_t third, int32_t fourth);
    // Stores the weights with their running sums and total.
    void SetValue(const std::vector<int32_t>& weights);
    // The first index whose running sum exceeds the draw; 0 when none does (the draw is made anyway).
    int32_t LuckIndex() const;
    int32_t Total() const { return _total; }

private:
    std::vector<int32_t> _weights;
    std::vector<int32_t> _shoots;
    int32_t _total = 0;
};

}  // namespace Data::Play
