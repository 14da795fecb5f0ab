#pragma once
#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/TimeSpan.h"

namespace Utils {

// Weekdays counted from Sunday 0 to Saturday 6.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// What a DateTime's wall-clock value is relative to. Unspecified values (such as the zero date-time) are
// taken as they are; Local values are the machine's local time and are written with its UTC offset.
enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time of day (proleptic Gregorian, years 1 to 9999) in ticks of 100 ns, with a kind.
// Arithmetic, comparison and subtraction use the wall-clock value as it stands and ignore the kind, so two
// local times give local calendar days; ToLocalTime/ToUniversalTime convert between kinds.
class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
    static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
    // Ticks of 9999-12-31 23:59:59.9999999, the last representable value.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The zero date-time: 0001-01-01 00:00, unspecified kind.
    constexpr DateTime() = default;
    // A date and time; out-of-range fields give the zero date-time.
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
             int32_t millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    // For constants; ticks must be in range.
    static constexpr DateTime FromTicksConstexpr(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        return DateTime(ticks, kind, 0);
    }
    // Ticks are clamped to the representable range.
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // The local time of a POSIX time stamp.
    static DateTime FromTimeT(std::time_t utcSeconds);

    // The current local time (or the value set by SetNowForTests).
    static DateTime Now();
    static DateTime UtcNow();
    // Today's local date at midnight.
    static DateTime Today();
    // Makes Now() return the given local time (and UtcNow() its UTC equivalent) until cleared with nullopt.
    static void SetNowForTests(std::optional<DateTime> localNow);

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>(_ticks / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(_ticks / TicksPerSecond % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>(_ticks / TicksPerMillisecond % 1000); }
    Utils::DayOfWeek DayOfWeek() const;
    // 1 for January 1.
    int32_t DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return FromTicks(_ticks - _ticks % TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TicksPerDay); }

    // Fractions are kept to the tick (truncated toward zero); results are clamped to the representable range.
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    // Calendar months and years; the day is clipped to the length of the target month (Jan 31 + 1 = Feb 28/29).
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const { return AddMonths(years * 12); }

    // Local values stay as they are; UTC and unspecified values are taken as UTC and converted.
    DateTime ToLocalTime() const;
    // UTC values stay as they are; local and unspecified values are taken as local time and converted.
    DateTime ToUniversalTime() const;
    // Offset of local time from UTC at this local wall-clock time (ambiguous times take the zone's choice).
    TimeSpan LocalUtcOffset() const;

    // ISO 8601: "2024-03-05T14:07:09.1234567+08:00". The fraction has up to seven digits without trailing
    // zeros (none when zero); local values carry their UTC offset, UTC values "Z", unspecified values nothing.
    std::string ToIso8601() const;
    // Reads the form above. A value with an offset becomes local time (converted to this machine's zone),
    // "Z" gives UTC, no suffix gives unspecified. More than seven fraction digits are truncated. Nothing when
    // the text is not in that form or a field is out of range.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    // "2024-03-05 14:07:09" for logs and tools.
    std::string ToString() const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind, int) : _ticks(ticks), _kind(kind) {}
    void Civil(int32_t& year, int32_t& month, int32_t& day) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Utils
