/*
 * Turns date-times into counts from a shared epoch and back by plain tick arithmetic, with no
 * state. Integer division drops the part of a unit, and the calendar tests build on those day
 * counts or on the date part.
 */
#include "framework/util/DateTimeExtension.h"

namespace Utils {

int64_t DateTimeExtension::TotalOfMilliseconds(const DateTime& t) {
    return (t - kZeroTime).Ticks() / TimeSpan::TicksPerMillisecond;
}

int32_t DateTimeExtension::TotalOfDays(const DateTime& t) {
    return static_cast<int32_t>((t - kZeroTime).Ticks() / TimeSpan::TicksPerDay);
}

int64_t DateTimeExtension::TimestampDays(const DateTime& t) {
    return (t - kZeroTime).Ticks() / TimeSpan::TicksPerDay;
}

DateTime DateTimeExtension::ToDateTime(int64_t days) {
    // Beyond this many days every result is clamped anyway; keeps the multiplication in range.
    constexpr int64_t kLimit = DateTime::MaxTicks / TimeSpan::TicksPerDay + 1;
    if (days > kLimit) days = kLimit;
    if (days < -kLimit) days = -kLimit;
    return kZeroTime.AddTicks(days * TimeSpan::TicksPerDay);
}

DateTime DateTimeExtension::SetDayOfWeek(const DateTime& t, DayOfWeek dayOfWeek) {
    // Both weekdays count from Sunday as 0, so moving a Wednesday (3) to Sunday gives -3 and goes
    // back three days.
    int64_t shift = static_cast<int64_t>(dayOfWeek) - static_cast<int64_t>(t.DayOfWeek());
    return t.AddTicks(shift * TimeSpan::TicksPerDay);
}

DayOfWeek DateTimeExtension::IntToDayOfWeek(int32_t d) {
    return d >= 0 && d <= 6 ? static_cast<DayOfWeek>(d) : DayOfWeek::Sunday;
}

bool DateTimeExtension::IsSameDay(const DateTime& a, const DateTime& b) {
    return a.Date() == b.Date();
}

bool DateTimeExtension::IsInFutureDays(const DateTime& cur, const DateTime& t, int32_t days) {
    // Day counts are compared, not elapsed time: 23:59 to 00:01 the next day is 1.
    int64_t n = TimestampDays(t) - TimestampDays(cur);
    return n > 0 && n <= days;
}

}  // namespace Utils
