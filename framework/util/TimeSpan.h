/*
 * Holds a duration as one signed 64-bit tick count, from which the other values are computed on
 * demand. The factories convert a number of units into ticks through FromUnits, the component
 * getters split the count into days, hours and smaller parts, and the Total getters express it in
 * one unit. Arithmetic and comparison work on the ticks directly.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace Utils {

// A signed length of time in ticks of 100 ns (the precision of DateTime).
class TimeSpan {
public:
    // 10,000 ticks of 100 ns make 1 ms; the larger units build on the second.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare number cannot silently pass as a span.
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Fractions are kept to the tick, truncated toward zero.
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }

    constexpr int64_t Ticks() const { return _ticks; }
    // Whole components, truncated toward zero (a span of -1.5 days has Days -1 and Hours -12).
    constexpr int32_t Days() const { return static_cast<int32_t>(_ticks / TicksPerDay); }
    // The remainder drops what the larger unit already counts: 25 hours give Days 1 and Hours 1.
    constexpr int32_t Hours() const { return static_cast<int32_t>(_ticks / TicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(_ticks / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(_ticks / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>(_ticks / TicksPerMillisecond % 1000); }
    // The whole span in one unit, with its fraction.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    // 90 minutes give 1.5 here but 1 from Hours. Above 2^53 ticks, about 28.5 years, the double
    // can no longer hold each single tick.
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Sums and differences must fit in 64 bits; nothing here checks for overflow.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // NaN gives an empty span and huge values are held within about ±9.2e18 ticks. 1.5 ms becomes
    // 10,000 + 5,000 = 15,000 ticks.
    static TimeSpan FromUnits(double value, int64_t ticksPerUnit);
    int64_t _ticks = 0;
};

}  // namespace Utils
