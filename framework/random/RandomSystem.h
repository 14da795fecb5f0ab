#pragma once
#include <cstdint>
#include <ctime>

namespace Utils {

// The play stream: a small linear congruential generator with a 20-bit state. Every random choice of the
// puzzle comes from it, so a seed plus the player's steps reproduce a game.
class RandomSystem {
public:
    static constexpr int32_t _m = 1048576;  // 2^20
    static constexpr int32_t _a = 9;
    static constexpr int32_t _b = 7;

    // The next number in [min, max). A draw with min == max advances the stream and returns min.
    // max < min, or a stream without a seed (state -1), logs and returns min without advancing.
    int32_t GetRandom(int32_t min, int32_t max);
    void SetSeed(int32_t seed);
    // Seeds the stream from the local clock; returns the seed.
    int32_t ResetSeed();
    int32_t OldValue() const { return _oldValue; }
    int32_t Seed() const { return _seed; }

    // Whole seconds from the epoch instant (1970-01-01 00:00 UTC, taken as local time) up to the local time of
    // `utcNow`: the time stamp itself unless the zone's offset has changed since 1970 (daylight saving time).
    static int32_t ConvertDateTimeInt(std::time_t utcNow);

private:
    int32_t _oldValue = 0;
    int32_t _seed = 0;
};

}  // namespace Utils
