#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/math/Wrap32.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Evaluated at compile time too: a signed overflow there would not compile.
static_assert(Engine::WrapAdd(kMax, 1) == kMin);
static_assert(Engine::WrapSub(kMin, 1) == kMax);
static_assert(Engine::WrapMul(0x40000000, 4) == 0);
static_assert(Engine::WrapSpan(kMin, kMax) == 0xFFFFFFFFu);

TEST(Wrap32, WrapsAtBothEndsAndIsPlainInBetween) {
    struct Case {
        int32_t got, expected;
    };
    const Case cases[] = {
        {Engine::WrapAdd(2, 3), 5},
        {Engine::WrapAdd(kMax, kMax), -2},
        {Engine::WrapSub(0, kMin), kMin},  // the one value whose negation is itself
        {Engine::WrapSub(-5, 7), -12},
        {Engine::WrapMul(-3, 7), -21},
        {Engine::WrapMul(kMax, 9), kMax - 8},  // the play stream's multiplier
        {Engine::WrapOffset(kMin, 0xFFFFFFFFu), kMax},
        {Engine::WrapOffset(-10, 4u), -6},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

}  // namespace
