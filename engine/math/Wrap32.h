#pragma once
#include <cstdint>

namespace Engine {

// 32-bit two's-complement arithmetic that wraps around instead of overflowing (signed overflow is undefined
// behaviour). Where the game's rules define a value with 32-bit wrap-around (counters, scores, the random
// streams), do the arithmetic through these: the sum is taken in uint32_t and converted back, which C++20
// defines as modulo 2^32.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// max - min as an unsigned distance (never negative for max >= min, even across the whole int range).
constexpr uint32_t WrapSpan(int32_t min, int32_t max) {
    return static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
}
// min + offset, for an offset below WrapSpan(min, max).
constexpr int32_t WrapOffset(int32_t min, uint32_t offset) {
    return static_cast<int32_t>(static_cast<uint32_t>(min) + offset);
}

}  // namespace Engine
