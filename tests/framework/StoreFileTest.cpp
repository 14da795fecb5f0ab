/*
 * Drives the saved-state manager against a temporary data folder holding two copies, A and B, and
 * a preference that names the newest (1 for A, 0 for B). A load tries the named copy first and
 * falls back to the other, and the next save normally goes to the copy that was not loaded, so the
 * last good state survives a bad write. Tests save states marked by their hammer count, alter the
 * files, restart and see which mark comes back. A log capture has to exist before the restart
 * whose messages it checks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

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

// A hammer count of -1 means a new state was started, since that is its reset value; any other
// count identifies the save it came from.
class StoreFileTest : public GameFixture {
protected:
    // The environment belongs to the whole process, so a key left set here would change how later
    // tests read their copies.
    void TearDown() override {
        ::unsetenv(StoreKey::EnvironmentVariable);
        GameFixture::TearDown();
    }

    std::string PathA() const { return _dir / "Store/AStoreData"; }
    std::string PathB() const { return _dir / "Store/BStoreData"; }

    // Quits and starts again: the in-memory preferences are dropped and reloaded from disk.
    void Restart(bool isDebug = false) {
        // Dropping the preferences between Release and Create makes the new manager depend on what
        // is on disk, as a new process would. A preference that was set but not saved is lost
        // here.
        StoreManager::Release();
        Prefs::Reset();
        StoreManager::Create(isDebug);
    }
    static int32_t FlagOnDisk() {
        // Without the reset, GetInt could answer from memory and hide a flag that was not written.
        // The default -99 keeps a missing key apart from the real values 0 and 1.
        Prefs::Reset();
        return Prefs::GetInt("StoreStoreData", -99);
    }
    // Saves a state whose hammer count tells the saves apart.
    static void SaveWithHammers(int32_t hammers) {
        StoreRoot::Inst->Props->HammerCount = hammers;
        // A failed ASSERT leaves only this helper, so the calling test carries on and its later
        // checks fail too.
        ASSERT_TRUE(StoreManager::Instance->Save());
    }

    TempDataDir _dir;
};

// Traces the alternation: no files, save 11 goes to A with flag 1; a restart loads A, so save 12
// goes to B with flag 0; the next restart loads B.
TEST_F(StoreFileTest, FirstLaunchThenAlternatingCopies) {
    StoreManager::Create(false);
    ASSERT_TRUE(StoreRoot::Inst);
    // IsStoreA tells which copy the next save writes, not which one was loaded.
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
    // Text with multi-byte characters shows that scrambling and unscrambling restore every byte.
    StoreRoot::Inst->Question->Feedback = "ça va 😀";
    ASSERT_TRUE(StoreManager::Instance->Save());
    std::string json = Store::StoreSerializer::Encode(*StoreRoot::Inst);
    auto onDisk = Files::Read(PathA());
    ASSERT_TRUE(onDisk);
    EXPECT_NE(*onDisk, json);
    // Scramble undoes itself when applied again with the same key, so the tests use it both to
    // read copies and to forge them.
    EXPECT_EQ(StoreFile::Scramble(*onDisk, StoreKey::Default()), json);

    Restart(true);
    // Copy A holds scrambled bytes, which are not JSON to a store that expects plain text, and
    // there is no B yet. The state therefore starts new and the next save goes to B.
    EXPECT_EQ(StoreRoot::Inst->Question->Feedback, "") << "a debug store cannot read a scrambled copy";
    StoreRoot::Inst->Question->Feedback = "plain";
    ASSERT_TRUE(StoreManager::Instance->Save());
    EXPECT_EQ(Files::Read(PathB()), Store::StoreSerializer::Encode(*StoreRoot::Inst));
}

TEST_F(StoreFileTest, KeyComesFromTheEnvironmentAndIsNeverLogged) {
    // Capturing starts before the first Create, so messages from start-up are searched as well.
    LogCapture log;
    ::setenv(StoreKey::EnvironmentVariable, "other key!", 1);
    StoreManager::Create(false);
    ASSERT_TRUE(StoreManager::Instance->Save());
    auto onDisk = Files::Read(PathA());
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(StoreFile::Scramble(*onDisk, "other key!"), Store::StoreSerializer::Encode(*StoreRoot::Inst));

    ::setenv(StoreKey::EnvironmentVariable, "clé", 1);
    // The rejected key falls back to the default. The restart below then opens a copy written with
    // another key, so the messages about unreadable data are among those searched for key text.
    EXPECT_EQ(StoreKey::Value(), StoreKey::Default()) << "a key outside ASCII is not used";
    Restart();
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("other key!"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(std::string(StoreKey::Default())), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("clé"), std::string::npos) << line.text;
    }
}

TEST_F(StoreFileTest, DamagedNewestCopyLoadsTheOlderOne) {
    // One way to spoil a copy, given its path. The name labels failures and also selects the extra
    // size check.
    struct Damage {
        const char* name;
        std::function<void(const std::string&)> apply;
    };
    const Damage damages[] = {
        {"garbage", [](const std::string& p) { Files::WriteAtomic(p, "\x01\x02garbage"); }},
        {"not UTF-8", [](const std::string& p) { Files::WriteAtomic(p, "\xFF\xFE"); }},
        {"empty", [](const std::string& p) { Files::WriteAtomic(p, ""); }},
        {"wrong field type", [](const std::string& p) {
             // This one is correctly scrambled, valid JSON whose count is a text, so only the
             // reading of the field itself can reject it.
             Files::WriteAtomic(p, *StoreFile::Scramble("{\"Props\":{\"HammerCount\":\"3\"}}", StoreKey::Default()));
         }},
        {"missing", [](const std::string& p) { Files::Remove(p); }},
        // A save is a few kilobytes; megabytes are damage (and are kept aside without being read into memory).
        {"too large", [](const std::string& p) { Files::WriteAtomic(p, std::string(5 << 20, ' ')); }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        // Each round must begin as a first launch. Leftover copies, backups or a flag from the
        // previous damage would change which file is loaded and what the backup is called.
        std::filesystem::remove_all(_dir / "Store");
        Files::Remove(Prefs::FilePath());
        Restart();
        SaveWithHammers(21);  // A
        SaveWithHammers(22);  // B, the newest
        // Kept to prove later that the save after the fallback does not touch the good copy.
        auto olderContent = Files::Read(PathA());
        d.apply(PathB());

        LogCapture log;
        Restart();
        EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 21);
        EXPECT_TRUE(log.Contains("the newest copy B")) << d.name;
        EXPECT_TRUE(log.Contains("loaded the older copy A")) << d.name;
        // The next save replaces the broken copy and leaves the good one alone.
        EXPECT_FALSE(StoreManager::Instance->File()->IsStoreA());
        if (std::string(d.name) == "too large") {
            // The backup has the full 5242880 bytes, so the oversized copy was kept whole and not
            // cut short.
            EXPECT_EQ(std::filesystem::file_size(PathB() + ".bad"), size_t{5} << 20);
        }
        SaveWithHammers(23);
        EXPECT_EQ(Files::Read(PathA()), olderContent);
        // B is the newest again, which is why the following restart finds 23 and not 21.
        EXPECT_EQ(FlagOnDisk(), 0);
        Restart();
        EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 23);
    }
}

// After each damage the manager falls back to A (count 1), so the next save lands on B again and
// can be spoiled a second time. The second backup gets the suffix .bad.2 because .bad is taken.
TEST_F(StoreFileTest, EveryDamagedCopyGetsItsOwnBackup) {
    StoreManager::Create(false);
    SaveWithHammers(1);  // A
    SaveWithHammers(2);  // B
    Files::WriteAtomic(PathB(), "first damage");
    Restart();
    EXPECT_EQ(Files::Read(PathB() + ".bad"), "first damage");
    SaveWithHammers(3);  // B again
    Files::WriteAtomic(PathB(), "second damage");
    Restart();
    EXPECT_EQ(Files::Read(PathB() + ".bad"), "first damage") << "an earlier backup is not replaced";
    EXPECT_EQ(Files::Read(PathB() + ".bad.2"), "second damage");
}

// A copy nested far deeper than any save (in a record field or in the saved game token) would overflow the
// stack while parsing, copying or writing it: it counts as damaged and the older copy is loaded.
TEST_F(StoreFileTest, DeeplyNestedCopyIsDamaged) {
    // 100000 opening and 100000 closing brackets form valid JSON, so nesting depth is the only
    // thing wrong with it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string texts[] = {
        "{\"Props\":{\"HammerCount\":" + deep + "}}",
        "{\"Play\":{\"PlayToken\":{\"Blocks\":" + deep + "}}}",
        "{\"Question\":{\"Feedback\":\"" + std::string(1000, '[') + "\"}}",  // brackets in a text are text
    };
    for (const auto& text : texts) {
        std::filesystem::remove_all(_dir / "Store");
        Files::Remove(Prefs::FilePath());
        Restart();
        SaveWithHammers(41);  // A
        SaveWithHammers(42);  // B, the newest
        // Scrambled with the real key so that the text gets as far as the depth check instead of
        // failing as garbage.
        Files::WriteAtomic(PathB(), *StoreFile::Scramble(text, StoreKey::Default()));
        LogCapture log;
        Restart();
        // The third text is the counterexample: its 1000 brackets sit inside a string, so B must
        // load normally and the damage checks do not apply.
        if (text.find("Feedback") != std::string::npos) {
            EXPECT_EQ(StoreRoot::Inst->Question->Feedback, std::string(1000, '[')) << "not damaged";
            continue;
        }
        EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 41);
        EXPECT_TRUE(log.Contains("nested deeper than")) << text.substr(0, 30);
        EXPECT_TRUE(Files::Exists(PathB() + ".bad"));
        EXPECT_TRUE(StoreManager::Instance->Save()) << "the quit save writes the broken copy";
    }
}

// Without the preference (lost, damaged, not a file) the copy written last is the newest, whatever the default.
TEST_F(StoreFileTest, WithoutThePreferenceTheCopyWrittenLastIsLoaded) {
    // With A newest, A (51) is loaded and 53 replaces B. With B newest, B (52) is loaded and 53
    // replaces A.
    for (bool newestIsA : {true, false}) {
        SCOPED_TRACE(newestIsA ? "A written last" : "B written last");
        std::filesystem::remove_all(_dir / "Store");
        Files::Remove(Prefs::FilePath());
        Restart();
        SaveWithHammers(51);  // A
        SaveWithHammers(52);  // B
        auto now = std::filesystem::file_time_type::clock::now();
        // Times are set by hand, an hour apart, because two quick saves could carry nearly equal
        // times and A could not otherwise be the later one.
        std::filesystem::last_write_time(newestIsA ? PathA() : PathB(), now);
        std::filesystem::last_write_time(newestIsA ? PathB() : PathA(), now - std::chrono::hours(1));
        // The closing brace is missing. The readable part still says 1, so in the round where B is
        // newest a value salvaged from it would pick the wrong copy.
        Files::WriteAtomic(Prefs::FilePath(), "{\"StoreStoreData\": 1");  // truncated
        auto olderContent = Files::Read(newestIsA ? PathB() : PathA());
        Restart();
        EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, newestIsA ? 51 : 52);
        SaveWithHammers(53);
        EXPECT_NE(Files::Read(newestIsA ? PathA() : PathB()), std::nullopt) << "the loaded copy stays";
        EXPECT_EQ(Files::Read(newestIsA ? PathB() : PathA()) == olderContent, false) << "the older copy is replaced";
        // The save has written a valid flag again, so this load no longer depends on file times.
        Restart();
        EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 53);
    }
    // A lone copy is the newest, wherever it is: no warning about a missing newest copy.
    Files::Remove(PathB());
    // The last round left 53 in A. With B and the preference gone, A is the only source and B is
    // the next target.
    Files::Remove(Prefs::FilePath());
    LogCapture log;
    Restart();
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 53);
    EXPECT_FALSE(log.Contains("missing; loaded the older copy"));
    EXPECT_FALSE(StoreManager::Instance->File()->IsStoreA()) << "the next save goes to the other copy";
}

TEST_F(StoreFileTest, CopyThatIsAFolderOrAFifoIsSkippedAndTheOtherCopyWritten) {
    StoreManager::Create(false);
    SaveWithHammers(61);  // A; the next save goes to B
    // The inner folder makes B non-empty, so a plain remove cannot clear it either.
    std::filesystem::create_directories(PathB() + "/inside");
    LogCapture log;
    Restart();
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 61);
    // A was loaded, so this save would normally go to B. As B is a folder it overwrites A, the
    // very copy that was loaded.
    SaveWithHammers(62);
    EXPECT_TRUE(log.Contains("copy B is a folder; writing copy A instead"));
    Restart();
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 62);

    // A FIFO would block reading for ever; it is not a regular file, so it is never opened for reading.
    std::filesystem::remove_all(PathB());
    ASSERT_EQ(::mkfifo(PathB().c_str(), 0600), 0);
    Files::WriteAtomic(PathA(), "damaged");
    // Naming B the newest makes the load try the FIFO first, and the damaged A leaves no usable
    // fallback.
    Prefs::SetInt("StoreStoreData", 0);  // B named the newest
    // Restart drops the preferences held in memory, so the flag has to be on disk before it.
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, -1) << "neither copy usable";
    // The save has to return as well as succeed, with a FIFO still standing in place of B.
    EXPECT_TRUE(StoreManager::Instance->Save());
}

// A run with the wrong key finds both copies unreadable: it says so once, naming the key setting, and keeps
// them; the next run with the right key gets the progress back from those backups.
TEST_F(StoreFileTest, RunsWithTheWrongKeyDestroyNothing) {
    StoreManager::Create(false);
    SaveWithHammers(71);  // A
    SaveWithHammers(72);  // B, the newest
    // The raw bytes are kept because both real copies are about to be overwritten under the wrong
    // key.
    auto realA = Files::Read(PathA());
    auto realB = Files::Read(PathB());
    ::setenv(StoreKey::EnvironmentVariable, "the wrong key", 1);
    for (int run = 0; run < 2; ++run) {
        LogCapture log;
        Restart();
        // The first run can read neither copy and starts new. The second reads the 73 that the
        // first one saved with the same wrong key.
        EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, run == 0 ? -1 : 73);
        if (run == 0) {
            EXPECT_TRUE(log.Contains("both copies were unreadable"));
            EXPECT_TRUE(log.Contains(StoreKey::EnvironmentVariable));
            int errors = 0;
            // Counts every line above or below Info level, so an extra warning fails the test just
            // as an extra error would.
            for (const auto& line : log.lines) errors += line.level != Engine::LogLevel::Info;
            EXPECT_EQ(errors, 1) << "one line";
        }
        // The two runs save to different copies, so after the loop the real progress exists only
        // in the backups.
        SaveWithHammers(73);
    }
    EXPECT_EQ(Files::Read(PathA() + ".bad"), realA);
    EXPECT_EQ(Files::Read(PathB() + ".bad"), realB);

    ::unsetenv(StoreKey::EnvironmentVariable);
    Restart();
    // With the right key the current copies are the unreadable ones. The load turns to the backups
    // and takes B's 72 over A's 71.
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 72) << "the newest real copy is back";
    SaveWithHammers(74);
    Restart();
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 74);
    // Recovery and the save after it read the backups without moving or rewriting them.
    EXPECT_EQ(Files::Read(PathA() + ".bad"), realA);
    EXPECT_EQ(Files::Read(PathB() + ".bad"), realB);
}

TEST_F(StoreFileTest, BothCopiesDamagedStartsFresh) {
    std::filesystem::create_directories(_dir / "Store");
    // The files are written before any manager exists and without a flag, so start-up meets two
    // broken copies and has nothing to say which is newest.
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
    // Block copy B: a folder where its temporary file goes makes the write fail (this works even as root).
    std::filesystem::create_directories(PathB() + ".tmp/blocker");
    LogCapture log;
    // Set directly, because SaveWithHammers asserts success and this save is meant to fail.
    StoreRoot::Inst->Props->HammerCount = 32;
    EXPECT_FALSE(StoreManager::Instance->Save());
    EXPECT_TRUE(log.Contains("cannot write copy B"));
    EXPECT_FALSE(StoreManager::Instance->File()->IsStoreA()) << "the next save retries copy B";
    // The value in memory has to be checked first: FlagOnDisk resets the preferences and would
    // hide a flag that was changed but not written.
    EXPECT_EQ(Prefs::GetInt("StoreStoreData"), 1);
    EXPECT_EQ(FlagOnDisk(), 1);

    std::filesystem::remove_all(PathB() + ".tmp");
    // The failed save left 32 in memory, so the retry writes it without the count being set again.
    EXPECT_TRUE(StoreManager::Instance->Save());
    EXPECT_EQ(FlagOnDisk(), 0);
    Restart();
    EXPECT_EQ(StoreRoot::Inst->Props->HammerCount, 32);
}

TEST_F(StoreFileTest, ReadOnlyFolderMakesSaveFail) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    StoreManager::Create(false);
    // Without write permission on the folder no file can be created in it. The checks below are
    // EXPECTs, which continue on failure, so the permissions are always given back before the
    // folder is deleted.
    std::filesystem::permissions(_dir / "Store", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(StoreManager::Instance->Save());
    EXPECT_TRUE(StoreManager::Instance->File()->IsStoreA());
    // The flag is not set before a copy is written; otherwise the next load would look for a file
    // that does not exist.
    EXPECT_FALSE(Prefs::HasKey("StoreStoreData"));
    std::filesystem::permissions(_dir / "Store", std::filesystem::perms::owner_all);
}

TEST_F(StoreFileTest, SaveWithoutTextWritesNothing) {
    // Built directly, without a manager; the base name combined with the letters A and B gives the
    // paths used by the fixture.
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
    // Pointers taken to the root before a reload must still be valid after it, so the address is
    // compared and not just the contents.
    StoreRoot* before = StoreRoot::Inst;
    // Read before the reload, so an install time at or after it can only have been set by the
    // reload; the year 2001 value would fail.
    Utils::DateTime start = Utils::DateTime::Now();
    StoreManager::Instance->Reload();
    EXPECT_EQ(StoreRoot::Inst, before) << "the tree is reset in place";
    EXPECT_EQ(StoreRoot::Inst->Common->InstallVersion, std::string(BLOCKPUZZLE_VERSION));
    EXPECT_GE(StoreRoot::Inst->Common->InstallTime, start);
    EXPECT_TRUE(StoreRoot::Inst->Common->IsFirstSession);
    // Nothing was saved in this test, so any copy on disk would have come from Reload itself.
    EXPECT_FALSE(Files::Exists(PathA()));
    EXPECT_FALSE(Files::Exists(PathB()));
}

}  // namespace
