#pragma once
#include <cstdint>

namespace Engine {

// The engine's own random source for cosmetic draws (shakes, effect positions, sound variants). It is separate
// from the game's play stream, so drawing here never changes a deal or a replay. A fixed default seed keeps
// headless runs repeatable; InitState reseeds (tests).
class Random {
public:
    // Reseeds the source.
    static void InitState(uint32_t seed);
    // A float in [0, 1], both ends included.
    static float value();
    // A float in [min, max], both ends included (the bounds may come in either order).
    static float Range(float min, float max);
    // An integer in [min, max) (max excluded); min when max <= min.
    static int32_t Range(int32_t min, int32_t max);

    static constexpr uint32_t DefaultSeed = 20240601u;
};

}  // namespace Engine
