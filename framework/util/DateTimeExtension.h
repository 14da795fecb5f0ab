#pragma once
#include <cstdint>

#include "framework/util/DateTime.h"

namespace Utils {

// Calendar-day arithmetic. Date-times are subtracted as they are (no zone conversion), so local times give
// local calendar days.
class DateTimeExtension {
public:
    // 1970-01-01 00:00:00, no zone.
    static constexpr DateTime ZeroTime() { return kZeroTime; }

    // Milliseconds from ZeroTime to t, truncated toward zero.
    static int64_t TotalOfMilliseconds(const DateTime& t);
    // Whole days from ZeroTime to t, truncated toward zero.
    static int32_t TotalOfDays(const DateTime& t);
    // The same as a 64-bit count.
    static int64_t TimestampDays(const DateTime& t);
    // ZeroTime plus that many days.
    static DateTime ToDateTime(int64_t days);
    // t moved within its Sunday-to-Saturday week to the given weekday; the time of day is kept.
    static DateTime SetDayOfWeek(const DateTime& t, DayOfWeek dayOfWeek);
    // d for 0..6, else Sunday.
    static DayOfWeek IntToDayOfWeek(int32_t d);
    // Same day, month and year.
    static bool IsSameDay(const DateTime& a, const DateTime& b);
    // True when t lies 1 to `days` calendar days after cur (by TimestampDays).
    static bool IsInFutureDays(const DateTime& cur, const DateTime& t, int32_t days);

private:
    static constexpr DateTime kZeroTime = DateTime::FromTicksConstexpr(DateTime::UnixEpochTicks);
};

}  // namespace Utils
