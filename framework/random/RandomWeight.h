#pragma once
#include <cstdint>
#include <vector>

namespace Utils {

// Weighted choice on the play stream.
class RandomWeight {
public:
    // The index chosen by weight, or -1 (always -1 when the weights add up to 0; the draw still happens).
    static int32_t Rand(const std::vector<int32_t>& weights);
};

}  // namespace Utils
