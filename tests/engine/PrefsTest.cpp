#include <gtest/gtest.h>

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
    LogCapture log;
    EXPECT_FALSE(Prefs::HasKey("Store"));
    EXPECT_TRUE(log.Contains("[Prefs]"));
    Prefs::SetInt("Store", 0);
    EXPECT_EQ(Files::Read(Prefs::FilePath()), damaged) << "not replaced before an explicit save";

    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(Files::Read(dir / "prefs.json.bad"), damaged);
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("Store", 9), 0);
}

TEST(Prefs, NonObjectFileCountsAsDamaged) {
    TempDataDir dir;
    ASSERT_TRUE(Files::WriteAtomic(Prefs::FilePath(), "[1,2]"));
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("x", 4), 4);
    EXPECT_TRUE(log.Contains("damaged"));
}

}  // namespace
