/*
 * Picks an index by comparing one draw with running sums of the weights.
 */
#include "puzzle/model/WeightRandom.h"

#include "framework/random/RandomDefine.h"

namespace Data::Play {

void WeightRandom::SetValue(int32_t first, int32_t second, int32_t third, int32_t fourth) {
    SetValue(std::vector<int32_t>{first, second, third, fourth});
}

void WeightRandom::SetValue(const std::vector<int32_t>& weights) {
    _weights = weights;
    _shoots.clear();
    _shoots.reserve(weights.size());
    uint32_t sum = 0;
    for (int32_t w : weights) {
        sum += static_cast<uint32_t>(w);
        _shoots.push_back(static_cast<int32_t>(sum));
    }
    _total = static_cast<int32_t>(sum);
}

int32_t WeightRandom::LuckIndex() const {
    const int32_t r = Utils::RandomDefine::GetPlayRandom("WeightRandom", 0, _total);
    // Weights 2, 0, 3 give sums 2, 2, 5. A draw of 1 picks index 0 and a draw of 2 picks index 2,
    // so the zero weight is never chosen.
    for (size_t i = 0; i < _shoots.size(); ++i) {
        if (_shoots[i] > r) return static_cast<int32_t>(i);
    }
    return 0;
}

}  // namespace Data::Play
