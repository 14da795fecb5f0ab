/*
 * Exercises the preference store against a real prefs.json in a temporary data folder. A test
 * changes values, calls Save, then Reset, and reads again, so that the answers come from the file
 * and not from memory. The tests with unusual files put them in place before their first Prefs
 * read, because that read loads the file and reports trouble to the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempDataDir.h"

namespace {
using Engine::Files;
using Engine::Prefs;

TEST(Prefs, ValuesSurviveSaveAndReload) {
    TempDataDir dir;
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_EQ(Prefs::GetInt("Level", 7), 7);
    Prefs::SetInt("Level", -3);
    Prefs::SetString("Name", "Zoë 🙂");
    Prefs::SetInt("Gone", 1);
    Prefs::DeleteKey("Gone");
    EXPECT_FALSE(Files::Exists(Prefs::FilePath())) << "nothing is written before Save";
    ASSERT_TRUE(Prefs::Save());

    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("Level"), -3);
    EXPECT_EQ(Prefs::GetString("Name"), "Zoë 🙂");
    EXPECT_FALSE(Prefs::HasKey("Gone"));
    // A key of the other kind reads as the default.
    EXPECT_EQ(Prefs::GetInt("Name", 5), 5);
    EXPECT_EQ(Prefs::GetString("Level", "none"), "none");
    EXPECT_EQ(Prefs::FilePath(), dir / "prefs.json");
}

TEST(Prefs, DamagedFileGivesEmptyPreferencesAndIsKeptAsideOnSave) {
    TempDataDir dir;
    const std::string damaged = "{\"Store\": 1, oops";
    ASSERT_TRUE(Files::WriteAtomic(Prefs::FilePath(), damaged));
    // The capture has to exist before HasKey, since that first read loads the file and logs the
    // damage.
    LogCapture log;
    EXPECT_FALSE(Prefs::HasKey("Store"));
    EXPECT_TRUE(log.Contains("[Prefs]"));
    Prefs::SetInt("Store", 0);
    EXPECT_EQ(Files::Read(Prefs::FilePath()), damaged) << "not replaced before an explicit save";

    ASSERT_TRUE(Prefs::Save());
    // Saving moves the damaged bytes aside under a second name before the new file takes their
    // place, so the old content can still be recovered.
    EXPECT_EQ(Files::Read(dir / "prefs.json.bad"), damaged);
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("Store", 9), 0);
}

TEST(Prefs, DeeplyNestedFileIsDamagedAndEveryDamagedFileGetsItsOwnBackup) {
    TempDataDir dir;
    // The brackets balance, so this is well-formed JSON that is refused for its depth alone.
    const std::string deep = "{\"Store\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    ASSERT_TRUE(Files::WriteAtomic(Prefs::FilePath(), deep));
    // The first backup name is already taken, which makes the save go on to prefs.json.bad.2 and
    // leave the older backup untouched.
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json.bad", "an earlier backup"));
    LogCapture log;
    EXPECT_FALSE(Prefs::HasKey("Store"));
    EXPECT_TRUE(log.Contains("nested too deep"));
    Prefs::SetInt("Store", 1);
    ASSERT_TRUE(Prefs::Save()) << "saving after a deep file does not crash";
    EXPECT_EQ(Files::Read(dir / "prefs.json.bad"), "an earlier backup");
    EXPECT_EQ(Files::Read(dir / "prefs.json.bad.2"), deep);
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("Store"), 1);
}

// Something other than a regular file where the preferences belong is not read (a FIFO would block, a device
// would be read without end); preferences start empty. A save replaces a FIFO or a link; a folder makes it fail.
TEST(Prefs, PreferencesThatAreNotARegularFileStartEmpty) {
    struct Case {
        const char* name;
        bool saves;
    };
    for (const Case c : {Case{"fifo", true}, Case{"device link", true}, Case{"folder", false}}) {
        SCOPED_TRACE(c.name);
        TempDataDir dir;
        const std::string path = Prefs::FilePath();
        if (std::string(c.name) == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        if (std::string(c.name) == "device link") std::filesystem::create_symlink("/dev/zero", path);
        if (std::string(c.name) == "folder") {
            // Creating a child makes the preferences path itself a folder, and one that is not
            // empty.
            ASSERT_TRUE(Files::CreateDirectories(path + "/inside"));
        }
        LogCapture log;
        EXPECT_EQ(Prefs::GetInt("Store", 7), 7);
        EXPECT_TRUE(log.Contains("[Prefs]"));
        Prefs::SetInt("Store", 0);
        std::string error;
        EXPECT_EQ(Prefs::Save(&error), c.saves) << error;
        if (!c.saves) {
            EXPECT_NE(error.find("cannot save the preferences"), std::string::npos) << error;
        }
        Prefs::Reset();
        // Reset has dropped the 0 held in memory. Where the save worked, 0 comes back from the
        // file; behind the folder there is nothing to read, so the default 7 is returned.
        EXPECT_EQ(Prefs::GetInt("Store", 7), c.saves ? 0 : 7);
        Prefs::Reset();
    }
}

TEST(Prefs, NonObjectFileCountsAsDamaged) {
    TempDataDir dir;
    // This parses as JSON, so it is the missing top-level object that makes the file damaged, not
    // a syntax error.
    ASSERT_TRUE(Files::WriteAtomic(Prefs::FilePath(), "[1,2]"));
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("x", 4), 4);
    EXPECT_TRUE(log.Contains("damaged"));
}

TEST(Prefs, KeysWithOddCharactersSurviveSaveAndReload) {
    TempDataDir dir;
    // The key with a zero byte needs its length, 3 + 1 + 6 = 10, because a string built from a
    // plain literal would end at the zero.
    const std::vector<std::string> keys = {
        "",           "with space",  "dots.and/slashes\\", "quote\"d",      "new\nline\ttab",
        "Ünïcødé 🙂", "{\"json\":1}", std::string("nul\0inside", 10),   "%s%n%x",        "..",
    };
    // The ten keys get the values 1 to 10, so two keys that fell together would show up as a wrong
    // number.
    for (size_t i = 0; i < keys.size(); ++i) Prefs::SetInt(keys[i], static_cast<int32_t>(i) + 1);
    Prefs::SetString("text", std::string("nul\0value", 9));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Prefs::GetInt(keys[i]), static_cast<int32_t>(i) + 1) << i;
    EXPECT_EQ(Prefs::GetString("text"), std::string("nul\0value", 9));
}

TEST(Prefs, BytesThatAreNotUtf8StillSaveAndKeepTheOtherValues) {
    TempDataDir dir;
    Prefs::SetInt("Level", 12);
    // The bytes ff and fe never occur in UTF-8, and the c3 in the key below opens a two-byte
    // sequence that the end of the key cuts short.
    Prefs::SetString("Name", "bad \xff\xfe bytes");
    Prefs::SetInt("key \xc3", 3);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("Level"), 12);
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_NE(Prefs::GetString("Name"), "") << "the text survives with its bad bytes replaced";
}

TEST(Prefs, IntegersOutOfRangeInTheFileReadAsTheDefault) {
    struct Case {
        const char* json;
        int32_t expected;
    };
    // The limits of int32_t still read, and one step past them gives 77. The two largest numbers
    // would wrap to -1 and -77 if they were merely cut to 32 bits. A fraction, a boolean and a
    // quoted number are not integers, even where their value would fit.
    const Case cases[] = {
        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},  {"2147483648", 77},
        {"-2147483649", 77},       {"18446744073709551615", 77}, {"18446744073709551539", 77},
        {"3.0", 77},               {"true", 77},                 {"\"7\"", 77},
    };
    for (const Case& c : cases) {
        // The loop calls no Reset, so it relies on the new folder to make the next read load the
        // new file.
        TempDataDir dir;
        ASSERT_TRUE(Files::WriteAtomic(Prefs::FilePath(), std::string("{\"x\": ") + c.json + "}"));
        EXPECT_EQ(Prefs::GetInt("x", 77), c.expected) << c.json;
    }
}

}  // namespace
