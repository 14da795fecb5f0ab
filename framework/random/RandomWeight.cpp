/*
 * Picks an index by drawing below the sum of the weights and walking their running total until it
 * passes the draw.
 */
#include "framework/random/RandomWeight.h"

#include "framework/random/RandomDefine.h"

namespace Utils {

int32_t RandomWeight::Rand(const std::vector<int32_t>& weights) {
    uint32_t sum = 0;
    for (int32_t w : weights) sum += static_cast<uint32_t>(w);
    int32_t r = RandomDefine::GetPlayRandom("RandomWeight", 0, static_cast<int32_t>(sum));
    uint32_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += static_cast<uint32_t>(weights[i]);
        // With weights {2, 0, 3}, a draw of 2 fails 2 < 2 twice, then 2 < 5 picks index 2.
        if (r < static_cast<int32_t>(running)) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace Utils
