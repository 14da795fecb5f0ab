/*
 * Checks the tick-based DateTime and TimeSpan types and the day-count helpers built on them,
 * mostly with tables of inputs and expected values. Tests that depend on local time first set a
 * time zone through a scoped object, so the results do not follow the zone of the machine. The
 * current time can be replaced through a static setter, which the test using it clears again
 * before it looks at the real clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/util/DateTime.h"
#include "framework/util/DateTimeExtension.h"
#include "tests/fixtures/ScopedTimeZone.h"

namespace {
using Utils::DateTime;
using Utils::DateTimeExtension;
using Utils::DateTimeKind;
using Utils::DayOfWeek;
using Utils::TimeSpan;

// POSIX zone strings count hours west of Greenwich as positive, so the minus sign means ahead of
// UTC.
constexpr const char* kChina = "CST-8";                       // UTC+8, no daylight saving
// The rules switch on the second Sunday of March and the first Sunday of November, which in 2024
// are March 10 and November 3.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";    // UTC-5, -4 from March to November

TEST(DateTime, CalendarFields) {
    struct Case {
        int y, m, d;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // The rows cover both ends of the range and the leap rules: 2000 is a leap year, so February
    // 29 is day 31 + 29 = 60, while in 2023 day 60 is already March 1.
    const Case cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},          {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 2, 29, DayOfWeek::Tuesday, 60},    {2024, 12, 31, DayOfWeek::Tuesday, 366},
        {2023, 3, 1, DayOfWeek::Wednesday, 60},   {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        DateTime t(c.y, c.m, c.d, 13, 14, 15, 16);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 14);
        EXPECT_EQ(t.Second(), 15);
        EXPECT_EQ(t.Millisecond(), 16);
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.Date(), DateTime(c.y, c.m, c.d));
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime(2023, 2, 29).Ticks(), 0) << "an impossible date gives the zero date-time";
}

TEST(DateTime, Arithmetic) {
    DateTime t(2024, 1, 31, 10, 0, 0);
    // A day the target month lacks is cut to that month's last day: January 31 becomes February 29
    // in 2024 and, thirteen months on, February 28 in 2025.
    EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(t.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
    EXPECT_EQ(t.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // One and a half days are 36 hours, so 10:00 on January 31 becomes 22:00 on February 1.
    EXPECT_EQ(t.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(t.AddHours(-10.25), DateTime(2024, 1, 30, 23, 45, 0));
    // A millisecond has 10,000 ticks, so 0.00015 ms is 1.5 ticks, and the half tick is dropped.
    EXPECT_EQ(t.AddMilliseconds(0.00015).Ticks() - t.Ticks(), 1) << "fractions kept to the tick";

    // 2024 has a February 29, so noon on the 28th to midnight on March 1 is 36 hours: one whole
    // day in Days() and the remaining 12 in Hours().
    TimeSpan span = DateTime(2024, 3, 1) - DateTime(2024, 2, 28, 12, 0, 0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 12);
    // Minus 1.5 days gives -1, not -2: the whole part is cut toward zero.
    EXPECT_EQ((-span).Days(), -1);
    EXPECT_EQ(DateTime(2024, 2, 28, 12, 0, 0) + span, DateTime(2024, 3, 1));
    EXPECT_LT(DateTime(2024, 2, 28), DateTime(2024, 3, 1));

    // Results outside years 1 to 9999 are clamped instead of wrapping.
    EXPECT_EQ(DateTime().AddDays(-1).Ticks(), 0);
    // The clamp goes to the last tick of the range, not to the last valid date with the same time
    // of day.
    EXPECT_EQ(DateTime(9999, 12, 31).AddYears(1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(5).Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, Iso8601Writing) {
    ScopedTimeZone tz(kChina);
    struct Case {
        DateTime value;
        const char* text;
    };
    // The kind picks the ending: an offset for Local, Z for Utc, nothing for Unspecified. The
    // fraction loses its trailing zeros, so 500 ms is written as .5 and a zero fraction leaves out
    // the point as well.
    const Case cases[] = {
        {DateTime(), "0001-01-01T00:00:00"},
        {DateTime(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Local).AddTicks(1234567), "2024-03-05T14:07:09.1234567+08:00"},
        {DateTime(2024, 3, 5, 14, 7, 9, 500, DateTimeKind::Local), "2024-03-05T14:07:09.5+08:00"},
        {DateTime(2024, 3, 5, 14, 7, 9, 120, DateTimeKind::Utc), "2024-03-05T14:07:09.12Z"},
        {DateTime(2024, 3, 5, 0, 0, 0, 0, DateTimeKind::Unspecified), "2024-03-05T00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToIso8601(), c.text);

    // The offset is taken from the zone in force when the text is made. This object is destroyed
    // before tz, so the two zones are undone in reverse order.
    ScopedTimeZone ny(kNewYork);
    EXPECT_EQ(DateTime(2024, 1, 15, 8, 0, 0, 0, DateTimeKind::Local).ToIso8601(), "2024-01-15T08:00:00-05:00");
    EXPECT_EQ(DateTime(2024, 7, 15, 8, 0, 0, 0, DateTimeKind::Local).ToIso8601(), "2024-07-15T08:00:00-04:00");
}

TEST(DateTime, Iso8601Reading) {
    ScopedTimeZone tz(kChina);
    auto local = DateTime::ParseIso8601("2024-03-05T14:07:09.1234567+08:00");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*local, DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567));

    // Another offset is converted to this machine's local time.
    auto moved = DateTime::ParseIso8601("2024-03-05T01:00:00-05:00");
    // 01:00 at -05:00 is 06:00 UTC, which is 14:00 in the UTC+8 zone set above.
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, DateTime(2024, 3, 5, 14, 0, 0));
    EXPECT_EQ(moved->Kind(), DateTimeKind::Local);

    auto utc = DateTime::ParseIso8601("2024-03-05T06:00:00Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc->ToLocalTime(), DateTime(2024, 3, 5, 14, 0, 0));

    auto zero = DateTime::ParseIso8601("0001-01-01T00:00:00");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->Ticks(), 0);
    EXPECT_EQ(zero->Kind(), DateTimeKind::Unspecified);

    // Nine fraction digits are finer than a tick. The first seven are kept and the rest cut off,
    // without rounding 1234567.89 up.
    auto longFraction = DateTime::ParseIso8601("2024-03-05T14:07:09.123456789");
    ASSERT_TRUE(longFraction);
    EXPECT_EQ(longFraction->Ticks() % DateTime::TicksPerSecond, 1234567);

    // The whole text must match: a date alone, a space instead of T, a point without digits, a
    // one-digit offset and trailing characters are refused. So are values out of range, such as
    // month 13, hour 24, offset +15:00 and year 0.
    for (const char* bad : {"", "abc", "2024-03-05", "2024-03-05 14:07:09", "2024-13-05T14:07:09",
                            "2023-02-29T00:00:00", "2024-03-05T24:00:00", "2024-03-05T14:07:09.",
                            "2024-03-05T14:07:09+8", "2024-03-05T14:07:09+08:00x", "2024-03-05T14:07:09Zx",
                            "2024-03-05T14:07:09+15:00", "0000-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
    }
}

TEST(DateTime, RoundTripKeepsTheInstantAcrossDaylightSaving) {
    ScopedTimeZone tz(kNewYork);
    // The first two values sit on either side of the skipped hour, one real second apart. The
    // November value lies before the repeated hour, inside which one local reading would name two
    // instants and could not be restored from local time alone.
    for (const DateTime& t : {DateTime(2024, 3, 10, 1, 59, 59, 0, DateTimeKind::Local),
                              DateTime(2024, 3, 10, 3, 0, 0, 0, DateTimeKind::Local),
                              DateTime(2024, 11, 3, 0, 30, 0, 0, DateTimeKind::Local),
                              DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Local).AddTicks(5)}) {
        auto back = DateTime::ParseIso8601(t.ToIso8601());
        ASSERT_TRUE(back) << t.ToIso8601();
        EXPECT_EQ(*back, t) << t.ToIso8601();
        EXPECT_EQ(t.ToUniversalTime().ToLocalTime(), t);
    }
    // July is in daylight saving, so noon is four hours behind UTC, not five.
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2024, 7, 1, 16, 0, 0, 0, DateTimeKind::Utc));
}

TEST(DateTime, NowCanBeFixedForTests) {
    ScopedTimeZone tz(kChina);
    // The value is given without a kind and taken as local time, so UtcNow lies eight hours
    // earlier, on the previous day.
    DateTime::SetNowForTests(DateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 5, 23, 8, 9));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 6));
    DateTime::SetNowForTests(std::nullopt);

    // UtcNow is read first, because the comparison below relies on the second reading not being
    // the earlier one.
    DateTime before = DateTime::UtcNow();
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    // Subtraction works on the clock readings and ignores the kinds, so a local time less its own
    // UTC form gives the zone offset.
    EXPECT_EQ(now - now.ToUniversalTime(), TimeSpan::FromHours(8));
    EXPECT_GE(now.ToUniversalTime(), before);
    EXPECT_EQ(DateTime::FromTimeT(0), DateTime(1970, 1, 1, 8, 0, 0));
}

TEST(DateTimeExtension, IntToDayOfWeek) {
    struct Case {
        int32_t in;
        DayOfWeek out;
    };
    // 0 to 6 run from Sunday to Saturday; the values just outside, -1 and 7, fall back to Sunday
    // instead of wrapping.
    for (const Case& c : {Case{-1, DayOfWeek::Sunday}, Case{0, DayOfWeek::Sunday}, Case{3, DayOfWeek::Wednesday},
                          Case{6, DayOfWeek::Saturday}, Case{7, DayOfWeek::Sunday}}) {
        EXPECT_EQ(DateTimeExtension::IntToDayOfWeek(c.in), c.out) << c.in;
    }
}

TEST(DateTimeExtension, IsInFutureDays) {
    // One minute before midnight, so that counting calendar days and counting 24-hour spans give
    // different answers: two minutes later is already one day ahead.
    const DateTime cur(2024, 5, 10, 23, 59, 0);
    struct Case {
        DateTime t;
        int32_t days;
        bool expected;
    };
    const Case cases[] = {
        {DateTime(2024, 5, 10, 0, 0, 0), 3, false},   // same day, earlier
        {DateTime(2024, 5, 10, 23, 59, 59), 3, false}, // same day, later
        {DateTime(2024, 5, 11, 0, 1, 0), 3, true},     // one day ahead, only minutes later
        {DateTime(2024, 5, 13, 12, 0, 0), 3, true},    // exactly `days` ahead
        {DateTime(2024, 5, 14, 0, 0, 0), 3, false},    // one past
        {DateTime(2024, 5, 9, 12, 0, 0), 3, false},    // in the past
        {DateTime(2024, 5, 11, 0, 0, 0), 0, false},    // no days allowed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtension::IsInFutureDays(cur, c.t, c.days), c.expected) << c.t.ToString() << " " << c.days;
    }
}

TEST(DateTimeExtension, DayCountsFromZeroTime) {
    EXPECT_EQ(DateTimeExtension::ZeroTime(), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTimeExtension::TotalOfDays(DateTime(1970, 1, 2, 23, 0, 0)), 1);
    // 54 years of 365 days plus 13 leap days make 19723 up to January 1, 2024, and 130 more days
    // lead to May 10.
    EXPECT_EQ(DateTimeExtension::TotalOfDays(DateTime(2024, 5, 10)), 19853);
    EXPECT_EQ(DateTimeExtension::TimestampDays(DateTime(2024, 5, 10, 23, 59, 59)), 19853);
    // Truncated toward zero: half a day before 1970 is day 0, not -1.
    EXPECT_EQ(DateTimeExtension::TotalOfDays(DateTime(1969, 12, 31, 12, 0, 0)), 0);
    EXPECT_EQ(DateTimeExtension::TotalOfMilliseconds(DateTime(1969, 12, 31, 12, 0, 0)), -43200000);
    // 9999 ticks are one short of a millisecond and are dropped, leaving 1000 + 5.
    EXPECT_EQ(DateTimeExtension::TotalOfMilliseconds(DateTime(1970, 1, 1, 0, 0, 1, 5).AddTicks(9999)), 1005);
    EXPECT_EQ(DateTimeExtension::ToDateTime(19853), DateTime(2024, 5, 10));
    // Local times are counted as they stand: the zone does not move the day.
    ScopedTimeZone tz(kChina);
    // 01:00 in UTC+8 is 17:00 UTC on May 9, so a conversion to UTC would give 19852 here.
    EXPECT_EQ(DateTimeExtension::TotalOfDays(DateTime(2024, 5, 10, 1, 0, 0, 0, DateTimeKind::Local)), 19853);
}

TEST(DateTimeExtension, WeekdaysAndSameDay) {
    // The week runs from Sunday to Saturday around the given date: from Wednesday the 8th, Sunday
    // is three days back and Saturday three days ahead. The time of day is kept.
    const DateTime wednesday(2024, 5, 8, 10, 30, 0);
    EXPECT_EQ(DateTimeExtension::SetDayOfWeek(wednesday, DayOfWeek::Sunday), DateTime(2024, 5, 5, 10, 30, 0));
    EXPECT_EQ(DateTimeExtension::SetDayOfWeek(wednesday, DayOfWeek::Saturday), DateTime(2024, 5, 11, 10, 30, 0));
    EXPECT_EQ(DateTimeExtension::SetDayOfWeek(wednesday, DayOfWeek::Wednesday), wednesday);
    EXPECT_TRUE(DateTimeExtension::IsSameDay(wednesday, DateTime(2024, 5, 8, 23, 59, 59)));
    // Same day number in another month, then the same day and month in another year: all three
    // parts must agree.
    EXPECT_FALSE(DateTimeExtension::IsSameDay(wednesday, DateTime(2024, 6, 8, 10, 30, 0)));
    EXPECT_FALSE(DateTimeExtension::IsSameDay(wednesday, DateTime(2025, 5, 8, 10, 30, 0)));
}

}  // namespace
