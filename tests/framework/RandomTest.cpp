#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "framework/random/RandomDefine.h"
#include "framework/random/RandomSystem.h"
#include "framework/random/RandomWeight.h"
#include "tests/fixtures/DrawRecorder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ScopedTimeZone.h"

namespace {
using Utils::RandomDefine;
using Utils::RandomSystem;
using Utils::RandomWeight;

TEST(RandomSystem, WorkedSequences) {
    struct Case {
        int32_t seed;
        std::vector<int32_t> states;
        std::vector<int32_t> results;
    };
    const Case cases[] = {
        {0, {7, 70, 637, 5740}, {7, 70, 37, 40}},
        {1, {16, 151, 1366, 12301}, {16, 51, 66, 1}},
    };
    for (const auto& c : cases) {
        RandomSystem r;
        r.SetSeed(c.seed);
        for (size_t i = 0; i < c.states.size(); ++i) {
            EXPECT_EQ(r.GetRandom(0, 100), c.results[i]) << "seed " << c.seed << " draw " << i;
            EXPECT_EQ(r.OldValue(), c.states[i]);
        }
    }
}

TEST(RandomSystem, WrapsWithoutOverflowAndStaysInRange) {
    // Seeds whose next step overflows 32 bits, including the one that wraps to -2^31.
    for (int32_t seed : {INT_MAX, INT_MIN, -1000, 238609294, 1048575}) {
        RandomSystem r;
        r.SetSeed(seed);
        for (int i = 0; i < 50; ++i) {
            r.GetRandom(0, 10);
            EXPECT_GE(r.OldValue(), 0);
            EXPECT_LT(r.OldValue(), RandomSystem::_m);
        }
    }
    RandomSystem wrap;
    wrap.SetSeed(238609294);  // 238609294 * 9 + 7 passes 2^31 and wraps negative: the sign is dropped
    wrap.GetRandom(0, 2);
    EXPECT_EQ(wrap.OldValue(), (2147483643 % RandomSystem::_m));
    wrap.SetSeed(-238609295);  // -238609295 * 9 + 7 wraps to exactly -2^31, whose remainder is 0
    wrap.GetRandom(0, 2);
    EXPECT_EQ(wrap.OldValue(), 0);
}

TEST(RandomSystem, BadRangesAndUnseededStreams) {
    LogCapture log;
    RandomSystem r;
    EXPECT_EQ(r.GetRandom(5, 5), 5);  // empty range: not an error, but the stream advances
    EXPECT_EQ(r.OldValue(), 7);
    EXPECT_EQ(r.GetRandom(6, 5), 6);
    EXPECT_EQ(r.OldValue(), 7);
    EXPECT_TRUE(log.Contains("min必须小于max"));

    r.SetSeed(-1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.GetRandom(3, 9), 3);
    EXPECT_EQ(r.OldValue(), -1);
    EXPECT_TRUE(log.Contains("没设定随机数"));
}

TEST(RandomSystem, ClockSeedCountsFromTheEpochInLocalTime) {
    // Seconds between the local time of the epoch and the local time now: the time stamp itself in a zone with
    // a fixed offset, one hour more in summer where daylight saving time applies.
    struct Case {
        const char* tz;
        std::time_t utc;
        int32_t seed;
    };
    const Case cases[] = {
        {"UTC0", 1700000000, 1700000000},
        {"CST-8", 1700000000, 1700000000},
        {"EST5EDT,M3.2.0,M11.1.0", 1673740800, 1673740800},  // 2023-01-15, winter
        {"EST5EDT,M3.2.0,M11.1.0", 1688169600, 1688173200},  // 2023-07-01, summer
    };
    for (const auto& c : cases) {
        ScopedTimeZone tz(c.tz);
        EXPECT_EQ(RandomSystem::ConvertDateTimeInt(c.utc), c.seed) << c.tz << " " << c.utc;
    }
}

TEST(RandomWeight, Table) {
    RandomDefine::SetPlayRandomSeed(0);
    EXPECT_EQ(RandomWeight::Rand({0, 0}), -1);
    EXPECT_EQ(RandomDefine::PlayRandom().OldValue(), 7);  // the draw still advanced the stream

    // [3, 1]: draws 0..2 pick index 0, draw 3 picks index 1. Find seeds that give each draw.
    for (int32_t want = 0; want < 4; ++want) {
        int32_t seed = 0;
        for (;; ++seed) {
            RandomSystem probe;
            probe.SetSeed(seed);
            if (probe.GetRandom(0, 4) == want) break;
        }
        RandomDefine::SetPlayRandomSeed(seed);
        EXPECT_EQ(RandomWeight::Rand({3, 1}), want < 3 ? 0 : 1) << "draw " << want;
    }
    for (int32_t seed = 0; seed < 20; ++seed) {
        RandomDefine::SetPlayRandomSeed(seed);
        EXPECT_EQ(RandomWeight::Rand({0, 5}), 1);
    }
}

TEST(RandomDefine, ObserverSeesEveryDrawInOrder) {
    DrawRecorder rec;
    RandomDefine::SetPlayRandomSeed(0);
    RandomDefine::GetPlayRandom("A", 0, 100);
    RandomDefine::GetPlayRandom("B", 2, 2);
    ASSERT_EQ(rec.draws.size(), 2u);
    EXPECT_EQ(rec.draws[0], (DrawRecorder::Draw{"A", 0, 100, 7}));
    EXPECT_EQ(rec.draws[1].tag, "B");
}

}  // namespace
