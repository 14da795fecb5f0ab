/*
 * Creates the environment data under a fixed clock and a scoped store, and checks what it derives
 * from the saved record: install time and version, last handled day, first session and first day.
 * A test first writes the saved fields and then calls Create, since the values are worked out at
 * creation. The record outlives each manager within a test, so a second Create acts as the next
 * launch of the same installation.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "control/data/EnvDataManager.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/DateTime.h"
#include "framework/util/DateTimeExtension.h"
#include "framework/util/Version.h"
#include "tests/fixtures/FixedClock.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ScopedStoreRoot.h"
#include "tests/fixtures/ScopedTimeZone.h"

namespace {
using Data::EnvDataManager;
using Utils::DateTime;
using Utils::DateTimeKind;
using Utils::Version;

// Members are built in the order they are declared: the time zone, then the clock, then the store.
// TearDown runs before they are destroyed, so the manager is released while its store still
// exists.
class EnvDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override { EnvDataManager::Release(); }
    Store::CommonData& Common() { return *Store::StoreRoot::Inst->Common; }
    // May be called several times in a test, each call reading the record anew. Use only the
    // reference from the latest call.
    EnvDataManager& Create() {
        EnvDataManager::Create();
        return *EnvDataManager::Instance;
    }

    // UTC+8 all year, and 10:00 in the morning there; the store is created under this clock.
    ScopedTimeZone zone{"CST-8"};
    const DateTime now{2026, 3, 5, 10, 0, 0, 0, DateTimeKind::Local};
    FixedClock clock{now};
    ScopedStoreRoot store;
};

TEST_F(EnvDataManagerTest, AFreshInstallIsTheFirstSessionOnTheInstallDay) {
    // Parse gives an optional that is dereferenced unchecked, so the build's version text has to
    // be readable.
    const Version current = *Version::Parse(BLOCKPUZZLE_VERSION);
    EnvDataManager& env = Create();
    EXPECT_EQ(env.InstallTime, now);
    EXPECT_EQ(env.InstallVersion, current);
    EXPECT_EQ(env.CurVersion, current);
    EXPECT_GE(env.CurVersion, Version(1, 3, 0)) << "a new install needs no adjustment of old data";
    // Never handled: a day ago, so the first check sees a new day.
    EXPECT_EQ(env.LastDayTime, DateTime(2026, 3, 4, 10, 0, 0));
    EXPECT_TRUE(env.IsFirstSession);
    EXPECT_FALSE(Common().IsFirstSession) << "the record's flag is taken and cleared";
    EXPECT_TRUE(env.IsFirstDay);

    // The next launch (same record) is no longer the first session.
    EXPECT_FALSE(Create().IsFirstSession);
    EXPECT_FALSE(Common().IsFirstSession);
}

TEST_F(EnvDataManagerTest, ASavedDayNumberIsTheStartOfThatDay) {
    // The day number drops the time of day: 27 February 23:59 is saved and comes back as 27
    // February 00:00.
    Common().LastDayTime = Utils::DateTimeExtension::TotalOfDays(DateTime(2026, 2, 27, 23, 59, 0));
    EXPECT_EQ(Create().LastDayTime, DateTime(2026, 2, 27));

    // Unlike a saved day number, the fallback keeps the time of day: 5 March 10:00 less one day is
    // 4 March 10:00, not midnight.
    LogCapture log;
    Common().LastDayTime = -5;  // not a day number: treated as never handled
    EXPECT_EQ(Create().LastDayTime, DateTime(2026, 3, 4, 10, 0, 0));
    EXPECT_TRUE(log.Contains("last day -5"));
}

TEST_F(EnvDataManagerTest, TheInstallDayIsTheLocalCalendarDay) {
    struct Case {
        const char* installed;  // as written in the save file
        bool firstDay;
    };
    // At UTC+8 the local 5 March begins at 16:00 UTC on the 4th, so 17:30 UTC falls inside it and
    // 15:59:59 one second before it. Only the date counts: 23:00 is later than the clock's 10:00
    // and still the first day.
    const Case cases[] = {
        {"2026-03-05T00:00:00+08:00", true},
        {"2026-03-04T23:59:59+08:00", false},
        {"2026-03-04T17:30:00+00:00", true},   // 01:30 on the 5th here
        {"2026-03-04T15:59:59+00:00", false},  // 23:59:59 on the 4th here
        {"2026-03-05T23:00:00+08:00", true},
        {"2025-03-05T10:00:00+08:00", false},  // same day and month a year before
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> installed = DateTime::ParseIso8601(c.installed);
        ASSERT_TRUE(installed) << c.installed;
        Common().InstallTime = *installed;
        EnvDataManager& env = Create();
        EXPECT_EQ(env.InstallTime, *installed);
        EXPECT_EQ(env.IsFirstDay, c.firstDay) << c.installed;
    }
}

TEST_F(EnvDataManagerTest, AnInstallVersionThatCannotBeReadCountsAsTheCurrentOne) {
    const Version current = *Version::Parse(BLOCKPUZZLE_VERSION);
    struct Case {
        std::optional<std::string> saved;
        Version expected;
        bool logged;
    };
    // Readable texts have one to three parts here. The others have an empty part, a sign, a space,
    // a suffix, five parts or a number beyond 32 bits, or are absent or empty.
    const Case cases[] = {
        {"1.2.2", Version(1, 2, 2), false},
        {"1.3", Version(1, 3), false},
        {"1.3.0", Version(1, 3, 0), false},
        {"7", Version(7), false},
        {std::nullopt, current, true},
        {"", current, true},
        {"1..3", current, true},
        {"1.3.", current, true},
        {"-1.2", current, true},
        {" 1.2", current, true},
        {"1.2.3.4.5", current, true},
        {"1.2-beta", current, true},
        {"99999999999.1", current, true},
        {std::string(5000, '7'), current, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a warning from an earlier row cannot satisfy this one.
        LogCapture log;
        Common().InstallVersion = c.saved;
        const std::string label = c.saved ? "\"" + c.saved->substr(0, 20) + "\"" : "absent";
        EXPECT_EQ(Create().InstallVersion, c.expected) << label;
        EXPECT_EQ(log.Contains("[EnvDataManager] the saved install version"), c.logged) << label;
        if (c.logged) {
            EXPECT_TRUE(log.Contains("taking the current version " + current.ToString())) << label;
        }
        for (const auto& line : log.lines) EXPECT_LT(line.text.size(), 200u) << "a long text is cut short";
        EXPECT_EQ(Common().InstallVersion, c.saved) << "the saved text is left as it is";
    }
}

}  // namespace
