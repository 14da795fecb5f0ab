#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/random/RandomSystem.h"

namespace Utils {

// Static holder of the game's one play stream.
class RandomDefine {
public:
    // Observer of every play-stream draw (tag, min, max, result); tests record draws through it.
    using DrawObserver = std::function<void(std::string_view tag, int32_t min, int32_t max, int32_t result)>;

    static RandomSystem& PlayRandom();
    // The next number of the play stream in [min, max); the tag names the call site.
    static int32_t GetPlayRandom(std::string_view tagReason, int32_t min, int32_t max);
    static int32_t ReSetPlayRandom();
    static void SetPlayRandomSeed(int32_t seed);
    // Called at every game start; nothing to clear.
    static void ClearPlayRandomTest() {}
    // Installs the draw observer (nullptr removes it); returns the previous one.
    static DrawObserver SetDrawObserver(DrawObserver observer);
};

}  // namespace Utils
