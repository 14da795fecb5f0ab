#include "engine/math/Random.h"

#include <random>

#include "engine/math/Wrap32.h"

namespace Engine {
namespace {
std::mt19937& Source() {
    static std::mt19937 source(Random::DefaultSeed);
    return source;
}
}  // namespace

void Random::InitState(uint32_t seed) { Source().seed(seed); }

float Random::value() {
    // 24 bits fill a float's mantissa exactly; our own mapping, so every standard library draws the same.
    const uint32_t bits = static_cast<uint32_t>(Source()()) >> 8;
    return static_cast<float>(bits) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const uint32_t span = WrapSpan(min, max);
    const uint32_t r = static_cast<uint32_t>(Source()()) % span;
    return WrapOffset(min, r);
}

}  // namespace Engine
