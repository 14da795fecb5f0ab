#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "framework/store/StoreFile.h"
#include "framework/store/StoreKey.h"
#include "framework/store/StoreManager.h"
#include "framework/store/StoreRoot.h"
#include "framework/store/StoreSerializer.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempDataDir.h"

namespace {
using Engine::Files;
using Engine::Prefs;
using Store::StoreFile;
using Store::StoreKey;
using Store::StoreManager;
using Store::StoreRoot;

class StoreFileTest : public GameFixture {
protected:
    void TearDown() override {
        ::unsetenv(StoreKey::EnvironmentVariable);
        GameFixture::TearDown();
    }

    std::string PathA() const { return _dir / "Store/AStoreData"; }
    std::string PathB() const { return _dir / "Store/BStoreData"; }

    // Quits and starts again: the in-memory preferences are dropped and reloaded from disk.
    void Restart(bool isDebug = false) {
        StoreManager::Release();
        Prefs::Reset();
        StoreManager::Create(isDebug);
    }
    static int32_t FlagOnDisk() {
        Prefs::Reset();
        return Prefs::GetInt("StoreStoreData", -99);
    }
    // Saves a state whose hammer count tells the saves apart.
    static void SaveWithHammers(int32_t hammers) {
        StoreRoot::Inst->Props->HammerCount = hammers;
        ASSERT_TRUE(StoreManager::Instance->Save());
    }

    TempDataDir _dir;
};

TEST_F(StoreFileTest, FirstLaunchThenAlternatingCopies) {
    StoreManager::Create(false);
    ASSERT_TRUE(StoreRoot::Inst);
    EXPECT_TRUE(StoreManager::Instance->File()->IsStoreA()) << "copy B is the newest to look for";
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, -1);
    EXPECT_TRUE(std::filesystem::is_directory(_dir / "Store"));

    SaveWithHammers(11);
    EXPECT_TRUE(Files::Exists(PathA()));
    EXPECT_FALSE(Files::Exists(PathB()));
    EXPECT_EQ(FlagOnDisk(), 1);

    Restart();
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 11) << "loads A";
    SaveWithHammers(12);
    EXPECT_TRUE(Files::Exists(PathB()));
    EXPECT_EQ(FlagOnDisk(), 0);

    Restart();
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 12) << "loads B";
    EXPECT_EQ(StoreRoot::Inst->Version, StoreManager::Version);
}

TEST_F(StoreFileTest, CopiesAreScrambledWithTheKeyOrPlainInDebugMode) {
    StoreManager::Create(false);
    StoreRoot::Inst->Question->Feedback = "ça va 😀";
    ASSERT_TRUE(StoreManager::Instance->Save());
    std::string json = Store::StoreSerializer::Encode(*StoreRoot::Inst);
    auto onDisk = Files::Read(PathA());
    ASSERT_TRUE(onDisk);
    EXPECT_NE(*onDisk, json);
    EXPECT_EQ(StoreFile::Scramble(*onDisk, StoreKey::Default()), json);

    Restart(true);
    EXPECT_EQ(StoreRoot::Inst->Question->Feedback, "") << "a debug store cannot read a scrambled copy";
    StoreRoot::Inst->Question->Feedback = "plain";
    ASSERT_TRUE(StoreManager::Instance->Save());
    EXPECT_EQ(Files::Read(PathB()), Store::StoreSerializer::Encode(*StoreRoot::Inst));
}

TEST_F(StoreFileTest, KeyComesFromTheEnvironmentAndIsNeverLogged) {
    LogCapture log;
    ::setenv(StoreKey::EnvironmentVariable, "other key!", 1);
    StoreManager::Create(false);
    ASSERT_TRUE(StoreManager::Instance->Save());
    auto onDisk = Files::Read(PathA());
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(StoreFile::Scramble(*onDisk, "other key!"), Store::StoreSerializer::Encode(*StoreRoot::Inst));

    ::setenv(StoreKey::EnvironmentVariable, "clé", 1);
    EXPECT_EQ(StoreKey::Value(), StoreKey::Default()) << "a key outside ASCII is not used";
    Restart();
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("other key!"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(std::string(StoreKey::Default())), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("clé"), std::string::npos) << line.text;
    }
}

TEST_F(StoreFileTest, DamagedNewestCopyLoadsTheOlderOne) {
    struct Damage {
        const char* name;
        std::function<void(const std::string&)> apply;
    };
    const Damage damages[] = {
        {"garbage", [](const std::string& p) { Files::WriteAtomic(p, "\x01\x02garbage"); }},
        {"not UTF-8", [](const std::string& p) { Files::WriteAtomic(p, "\xFF\xFE"); }},
        {"empty", [](const std::string& p) { Files::WriteAtomic(p, ""); }},
        {"wrong field type", [](const std::string& p) {
             Files::WriteAtomic(p, *StoreFile::Scramble("{\"Props\":{\"HammerCount\":\"3\"}}", StoreKey::Default()));
         }},
        {"missing", [](const std::string& p) { Files::Remove(p); }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        std::filesystem::remove_all(_dir / "Store");
        Files::Remove(Prefs::FilePath());
        Restart();
        SaveWithHammers(21);  // A
        SaveWithHammers(22);  // B, the newest
        auto olderContent = Files::Read(PathA());
        d.apply(PathB());

        LogCapture log;
        Restart();
        EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 21);
        EXPECT_TRUE(log.Contains("the newest copy B")) << d.name;
        EXPECT_TRUE(log.Contains("loaded the older copy A")) << d.name;
        // The next save replaces the broken copy and leaves the good one alone.
        EXPECT_FALSE(StoreManager::Instance->File()->IsStoreA());
        SaveWithHammers(23);
        EXPECT_EQ(Files::Read(PathA()), olderContent);
        EXPECT_EQ(FlagOnDisk(), 0);
        Restart();
        EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 23);
    }
}

TEST_F(StoreFileTest, DamagedCopyIsKeptAsideOnce) {
    StoreManager::Create(false);
    SaveWithHammers(1);  // A
    SaveWithHammers(2);  // B
    Files::WriteAtomic(PathB(), "first damage");
    Restart();
    EXPECT_EQ(Files::Read(PathB() + ".bad"), "first damage");
    Files::WriteAtomic(PathB(), "second damage");
    Restart();
    EXPECT_EQ(Files::Read(PathB() + ".bad"), "first damage") << "an earlier backup is not replaced";
}

TEST_F(StoreFileTest, BothCopiesDamagedStartsFresh) {
    std::filesystem::create_directories(_dir / "Store");
    Files::WriteAtomic(PathA(), "{");
    Files::WriteAtomic(PathB(), "}");
    LogCapture log;
    StoreManager::Create(false);
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, -1);
    EXPECT_TRUE(log.Contains("starting from a new saved state"));
    EXPECT_TRUE(Files::Exists(PathA() + ".bad"));
    EXPECT_TRUE(Files::Exists(PathB() + ".bad"));
}

TEST_F(StoreFileTest, FailedWriteReportsFalseAndChangesNothing) {
    StoreManager::Create(false);
    SaveWithHammers(31);  // A; next save goes to B
    // Block copy B: a folder in its place makes the final rename fail (this works even as root).
    std::filesystem::create_directories(PathB() + "/blocker");
    LogCapture log;
    StoreRoot::Inst->Props->HammerCount = 32;
    EXPECT_FALSE(StoreManager::Instance->Save());
    EXPECT_TRUE(log.Contains("cannot write copy B"));
    EXPECT_FALSE(StoreManager::Instance->File()->IsStoreA()) << "the next save retries copy B";
    EXPECT_EQ(Prefs::GetInt("StoreStoreData"), 1);
    EXPECT_EQ(FlagOnDisk(), 1);

    std::filesystem::remove_all(PathB());
    EXPECT_TRUE(StoreManager::Instance->Save());
    EXPECT_EQ(FlagOnDisk(), 0);
    Restart();
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 32);
}

TEST_F(StoreFileTest, ReadOnlyFolderMakesSaveFail) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    StoreManager::Create(false);
    std::filesystem::permissions(_dir / "Store", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(StoreManager::Instance->Save());
    EXPECT_TRUE(StoreManager::Instance->File()->IsStoreA());
    EXPECT_FALSE(Prefs::HasKey("StoreStoreData"));
    std::filesystem::permissions(_dir / "Store", std::filesystem::perms::owner_all);
}

TEST_F(StoreFileTest, SaveWithoutTextWritesNothing) {
    StoreFile file("StoreData", "k");
    LogCapture log;
    EXPECT_FALSE(file.Save(std::nullopt));
    EXPECT_TRUE(log.Contains("[StoreFile] Write data error, array is empty"));
    EXPECT_TRUE(file.IsStoreA());
    EXPECT_FALSE(Files::Exists(PathA()));
}

TEST_F(StoreFileTest, ReloadResetsInMemoryOnly) {
    StoreManager::Create(false);
    StoreRoot::Inst->Common->InstallVersion = "0.0.1";
    StoreRoot::Inst->Common->InstallTime = Utils::DateTime(2001, 1, 1);
    StoreRoot::Inst->Common->IsFirstSession = false;
    StoreRoot* before = StoreRoot::Inst;
    Utils::DateTime start = Utils::DateTime::Now();
    StoreManager::Instance->Reload();
    EXPECT_EQ(StoreRoot::Inst, before) << "the tree is reset in place";
    EXPECT_EQ(StoreRoot::Inst->Common->InstallVersion, std::string(BLOCKPUZZLE_VERSION));
    EXPECT_GE(StoreRoot::Inst->Common->InstallTime, start);
    EXPECT_TRUE(StoreRoot::Inst->Common->IsFirstSession);
    EXPECT_FALSE(Files::Exists(PathA()));
    EXPECT_FALSE(Files::Exists(PathB()));
}

}  // namespace
