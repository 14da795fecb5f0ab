/*
 * Does calendar arithmetic, time-zone conversion and ISO 8601 text on a single number, the ticks
 * since 0001-01-01. DaysFromCivil and CivilFromDays translate between calendar fields and days
 * counted from 1970, and kEpochDays shifts those to the tick origin. Zone offsets come from
 * localtime_r, looked up by UTC second or, through OffsetAtLocal, by wall-clock second. Computed
 * values pass through FromTicks, whose clamp keeps them within years 1 to 9999. Now and UtcNow
 * share g_nowForTests, which replaces the system clock while it is set.
 */
#include "framework/util/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace Utils {
namespace {
std::optional<DateTime> g_nowForTests;

// Days from 1970-01-01 to the civil date (proleptic Gregorian), after H. Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the end of the previous year, which puts the leap day last:
    // 2024-02-29 is handled with y = 2023.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to land in the right
    // 400-year era.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months run from March = 0, and (153 * m + 2) / 5 gives the days before each: April is 1, so
    // 155 / 5 = 31, the length of March.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int32_t& year, int32_t& month, int32_t& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Removes the leap days so that dividing by 365 gives the year. On the era's last day, 146096
    // - 100 + 4 - 1 = 145999, which yields 399; without the last term it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March-based year: January and February belong to the next calendar year.
    year = static_cast<int32_t>(y + (month <= 2));
}

constexpr int64_t kEpochDays = 719162;  // days from 0001-01-01 to 1970-01-01

// Rounds toward negative infinity, so FloorDiv(-1, 12) is -1 rather than 0. Times before 1970 and
// negative month steps depend on this.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The zone's offset from UTC, in seconds, at a POSIX time.
int64_t OffsetAtUtc(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

// The offset that applies to a local wall-clock time given in seconds since 1970-01-01 (local).
int64_t OffsetAtLocal(int64_t localSeconds) {
    // The first guess reads the local time as if it were UTC. Take a zone going from +1 to +2 at
    // 01:00 UTC: local 01:30 gives first = +2, second = +1 (at 23:30 UTC) and third = +1, so +1 is
    // chosen. Local 02:30, which the change skips, gives +2, +1, +2 and falls back to first.
    int64_t first = OffsetAtUtc(localSeconds);
    int64_t second = OffsetAtUtc(localSeconds - first);
    if (second == first) return first;
    // Near a transition: take the offset that maps back onto this wall-clock time when there is one.
    int64_t third = OffsetAtUtc(localSeconds - second);
    return third == second ? second : first;
}

bool Digits(std::string_view text, size_t pos, size_t count, int32_t& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}
}  // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : _kind(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        // Ticks stay 0 but the requested kind is kept; comparison ignores the kind, so the result
        // still equals DateTime().
        return;
    }
    int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
    _ticks = days * TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<int64_t>(ticks, 0, MaxTicks), kind, 0);
}

DateTime DateTime::FromTimeT(std::time_t utcSeconds) {
    return FromTicks(UnixEpochTicks + static_cast<int64_t>(utcSeconds) * TicksPerSecond, DateTimeKind::Utc)
        .ToLocalTime();
}

DateTime DateTime::Now() {
    // Only the ticks of the test value are used; its own kind is ignored and it is taken as local
    // time.
    if (g_nowForTests) return FromTicks(g_nowForTests->Ticks(), DateTimeKind::Local);
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    if (g_nowForTests) return FromTicks(g_nowForTests->Ticks(), DateTimeKind::Local).ToUniversalTime();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    int64_t ticks = UnixEpochTicks + static_cast<int64_t>(ts.tv_sec) * TicksPerSecond + ts.tv_nsec / 100;
    return FromTicks(ticks, DateTimeKind::Utc);
}

DateTime DateTime::Today() { return Now().Date(); }

void DateTime::SetNowForTests(std::optional<DateTime> localNow) { g_nowForTests = localNow; }

bool DateTime::IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void DateTime::Civil(int32_t& year, int32_t& month, int32_t& day) const {
    CivilFromDays(_ticks / TicksPerDay - kEpochDays, year, month, day);
}

int32_t DateTime::Year() const {
    int32_t y, m, d;
    Civil(y, m, d);
    return y;
}

int32_t DateTime::Month() const {
    int32_t y, m, d;
    Civil(y, m, d);
    return m;
}

int32_t DateTime::Day() const {
    int32_t y, m, d;
    Civil(y, m, d);
    return d;
}

// Adding 1 makes Monday 1 and Sunday 0: for 1970-01-01, 719163 % 7 = 4, a Thursday.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Utils::DayOfWeek>((_ticks / TicksPerDay + 1) % 7);
}

int32_t DateTime::DayOfYear() const {
    int32_t y, m, d;
    Civil(y, m, d);
    return static_cast<int32_t>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1) + 1);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Bounding the step first keeps the sum below from overflowing int64_t; FromTicks then clamps
    // the sum itself.
    if (ticks > MaxTicks) return FromTicks(MaxTicks, _kind);
    if (ticks < -MaxTicks) return FromTicks(0, _kind);
    return FromTicks(_ticks + ticks, _kind);
}

DateTime DateTime::AddMonths(int32_t months) const {
    int32_t y, m, d;
    Civil(y, m, d);
    // Counts months from year 0, so a step can cross years either way: January 2024 minus 1 gives
    // 24287, which is year 2023 with remainder 11, December.
    int64_t index = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    int64_t newYear = FloorDiv(index, 12);
    if (newYear < 1) return FromTicks(0, _kind);
    if (newYear > 9999) return FromTicks(MaxTicks, _kind);
    auto year = static_cast<int32_t>(newYear);
    auto month = static_cast<int32_t>(index - newYear * 12 + 1);
    int32_t day = std::min(d, DaysInMonth(year, month));
    int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
    return FromTicks(days * TicksPerDay + _ticks % TicksPerDay, _kind);
}

TimeSpan DateTime::LocalUtcOffset() const {
    int64_t localSeconds = FloorDiv(_ticks - UnixEpochTicks, TicksPerSecond);
    return TimeSpan(OffsetAtLocal(localSeconds) * TicksPerSecond);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    int64_t utcSeconds = FloorDiv(_ticks - UnixEpochTicks, TicksPerSecond);
    return FromTicks(_ticks + OffsetAtUtc(utcSeconds) * TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return FromTicks(_ticks - LocalUtcOffset().Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToIso8601() const {
    int32_t y, m, d;
    Civil(y, m, d);
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    std::string out(buf, static_cast<size_t>(n));
    auto fraction = static_cast<int32_t>(_ticks % TicksPerSecond);
    if (fraction != 0) {
        // Seven padded digits keep leading zeros: 500000 ticks become ".0500000", then ".05". The
        // trimming stops because the fraction is not zero.
        std::snprintf(buf, sizeof buf, ".%07d", fraction);
        std::string digits(buf);
        while (digits.back() == '0') digits.pop_back();
        out += digits;
    }
    if (_kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        int64_t offsetMinutes = LocalUtcOffset().Ticks() / TimeSpan::TicksPerMinute;
        char sign = offsetMinutes < 0 ? '-' : '+';
        // The sign is split off first, so -210 minutes prints as "-03:30" and not with a minus on
        // both parts.
        if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, static_cast<int>(offsetMinutes / 60),
                      static_cast<int>(offsetMinutes % 60));
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    int32_t year, month, day, hour, minute, second;
    if (text.size() < 19 || !Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // Lower bounds for the time fields are not needed, because Digits accepts no sign.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    size_t pos = 19;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t start = pos;
        int64_t scale = TicksPerSecond;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Each digit is worth a tenth of the one before: ".25" adds 2000000 and then 500000
            // ticks.
            scale /= 10;
            fraction += (text[pos] - '0') * scale;  // digits past the seventh add 0
            ++pos;
        }
        if (pos == start) return std::nullopt;
    }
    int64_t ticks = (DaysFromCivil(year, month, day) + kEpochDays) * TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TicksPerSecond + fraction;
    if (pos == text.size()) return FromTicks(ticks, DateTimeKind::Unspecified);
    if (text[pos] == 'Z' && pos + 1 == text.size()) return FromTicks(ticks, DateTimeKind::Utc);
    if ((text[pos] == '+' || text[pos] == '-') && pos + 6 == text.size()) {
        int32_t offHours, offMinutes;
        if (!Digits(text, pos + 1, 2, offHours) || text[pos + 3] != ':' || !Digits(text, pos + 4, 2, offMinutes) ||
            offHours > 14 || offMinutes > 59) {
            return std::nullopt;
        }
        int64_t offset = offHours * TimeSpan::TicksPerHour + offMinutes * TimeSpan::TicksPerMinute;
        if (text[pos] == '-') offset = -offset;
        int64_t utc = ticks - offset;
        // Checked here because FromTicks would clamp an out-of-range time instead of rejecting the
        // text.
        if (utc < 0 || utc > MaxTicks) return std::nullopt;
        return FromTicks(utc, DateTimeKind::Utc).ToLocalTime();
    }
    return std::nullopt;
}

// Leaves out the fraction and the kind, so the text does not restore the exact value; ToIso8601
// keeps both.
std::string DateTime::ToString() const {
    int32_t y, m, d;
    Civil(y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buf;
}

}  // namespace Utils
