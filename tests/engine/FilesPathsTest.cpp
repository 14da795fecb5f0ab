/*
 * Checks the file helpers, the JSON nesting guard and the choice of data folder against the real
 * file system and the real process environment. The tests that touch files build their paths
 * inside a TempDataDir of their own, so they share no files. Failures are checked from two sides:
 * the return value, and the reason given in the log or in an output string. The environment test
 * changes process-wide variables and relies on ScopedEnv to put them back after each case.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Paths.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempDataDir.h"

namespace {
using Engine::Files;
using Engine::Paths;

// Sets (or, with nullptr, unsets) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied before the variable changes, because getenv returns a pointer
        // into the environment that setenv or unsetenv may invalidate.
        if (const char* old = std::getenv(name)) _previous = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_previous) {
            ::setenv(_name.c_str(), _previous->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }
    // A copy would restore the same variable a second time when it is destroyed, perhaps over a
    // newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    // No value means that the variable was not set, which differs from being set to an empty
    // string; the destructor unsets in the first case only.
    std::optional<std::string> _previous;
};

TEST(Files, WriteAtomicIntoAMissingFolderFailsClearlyAndLeavesNothing) {
    TempDataDir dir;
    const std::string target = dir / "missing/sub/save.json";
    // The capture must exist before the failing write, or the message would be gone by the time it
    // is checked.
    LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(target, "data"));
    EXPECT_TRUE(log.Contains(target));
    EXPECT_TRUE(log.Contains("No such file or directory"));
    // WriteAtomic does not create parent folders itself; a caller has to call CreateDirectories
    // first, as the second half of this test does.
    EXPECT_FALSE(Files::Exists(dir / "missing"));
    // Once the folder exists the same write works and leaves no temporary behind.
    ASSERT_TRUE(Files::CreateDirectories(dir / "missing/sub"));
    EXPECT_TRUE(Files::WriteAtomic(target, "data"));
    EXPECT_EQ(Files::Read(target), "data");
    EXPECT_FALSE(Files::Exists(target + ".tmp"));
}

TEST(Files, ReadingSomethingThatIsNotAFileGivesNothing) {
    TempDataDir dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "empty", ""));
    EXPECT_EQ(Files::Read(dir / "empty"), "") << "an empty file is a file";
    EXPECT_EQ(Files::Read(dir / "absent"), std::nullopt);
    EXPECT_EQ(Files::Read(dir.Path()), std::nullopt) << "a folder is not a file";
    // A folder where the target should be: the write fails and says so.
    ASSERT_TRUE(Files::CreateDirectories(dir / "taken"));
    LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(dir / "taken", "x"));
    EXPECT_TRUE(log.Contains("taken"));
    EXPECT_FALSE(Files::Exists(dir / "taken.tmp"));
}

// Saves and preferences are read only from regular files: a FIFO would block the start for ever and a link to a
// device would be read without end.
TEST(Files, ReadRefusesFifosDevicesAndFilesOverTheLimit) {
    TempDataDir dir;
    // Nothing ever opens the other end of this FIFO, so a plain blocking open for reading would
    // hang the test here instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    ASSERT_TRUE(Files::WriteAtomic(dir / "big", std::string(1000, 'x')));
    ASSERT_TRUE(Files::CreateDirectories(dir / "folder"));
    struct Case {
        const char* name;
        size_t limit;
        const char* why;
    };
    const Case cases[] = {{"fifo", 100, "is not a regular file"},
                          {"zero", 100, "is not a regular file"},
                          {"folder", 100, "is a folder"},
                          {"big", 999, "is too large"},
                          {"absent", 100, "is missing"}};
    for (const auto& c : cases) {
        std::string why;
        // The reason string is compared whole, so each refusal must be told apart from the others
        // and not just reported as a failed read.
        EXPECT_EQ(Files::Read(dir / c.name, c.limit, &why), std::nullopt) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
    EXPECT_EQ(Files::Read(dir / "big", 1000)->size(), 1000u) << "the limit itself is allowed";
    EXPECT_FALSE(Files::IsRegularFile(dir / "zero"));
    EXPECT_TRUE(Files::IsDirectory(dir / "folder"));
}

TEST(Files, BackupNamesAreNeverTaken) {
    TempDataDir dir;
    const std::string copy = dir / "copy";
    EXPECT_EQ(Files::FreeBackupPath(copy), copy + ".bad");
    ASSERT_TRUE(Files::WriteAtomic(copy + ".bad", "1"));
    EXPECT_EQ(Files::FreeBackupPath(copy), copy + ".bad.2");
    ASSERT_TRUE(Files::WriteAtomic(copy + ".bad.2", "2"));
    // A check that follows links would report this name as free, since its target does not exist.
    // The name is still occupied in the folder, so the search must move on to .bad.4.
    std::filesystem::create_symlink("nowhere", copy + ".bad.3");  // a dangling link is taken too
    EXPECT_EQ(Files::FreeBackupPath(copy), copy + ".bad.4");
}

TEST(JsonLimits, DepthCountsObjectsAndArraysButNotTextInStrings) {
    EXPECT_EQ(Engine::JsonLimits::Depth("{}"), 1u);
    // Traced from the left: the outer object is 1, the array under "a" is 2, the object inside it
    // is 3 and the empty array under "b" is 4.
    EXPECT_EQ(Engine::JsonLimits::Depth("{\"a\":[1,{\"b\":[]}]}"), 4u);
    // Only the first bracket counts. The escaped quote does not end the string, so the two
    // brackets after it are still text.
    EXPECT_EQ(Engine::JsonLimits::Depth("[\"[[[\\\"[[\"]"), 1u) << "brackets and escaped quotes in a text";
    EXPECT_EQ(Engine::JsonLimits::Depth("12"), 0u);
    // The brackets are never closed, so depth is counted on opening and needs no well-formed text.
    // The result of MaxDepth + 1 rather than 100000 shows that the scan gives up early.
    const std::string deep(100000, '[');
    EXPECT_EQ(Engine::JsonLimits::Depth(deep), Engine::JsonLimits::MaxDepth + 1) << "stops at the limit";
    EXPECT_FALSE(Engine::JsonLimits::WithinDepth(deep));
    EXPECT_TRUE(Engine::JsonLimits::WithinDepth(std::string(512, '[') + std::string(512, ']')));
}

TEST(Paths, DefaultDataFolderFromTheEnvironment) {
    // The account entry can be null or lack a folder, in which case accountHome stays empty. It is
    // read from the user database and not from HOME, so the cases below cannot change it.
    const passwd* pw = ::getpwuid(::getuid());
    const std::string accountHome = pw && pw->pw_dir && *pw->pw_dir ? pw->pw_dir : "";
    struct Case {
        const char* xdg;   // nullptr: unset
        const char* home;  // nullptr: unset
        std::string expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/u", "/xdg/data/blockpuzzle"},
        {"/xdg/data/", "/home/u", "/xdg/data/blockpuzzle"},
        {"", "/home/u", "/home/u/.local/share/blockpuzzle"},
        {nullptr, "/home/u/", "/home/u/.local/share/blockpuzzle"},
        // A relative XDG folder is not valid: it would move with the working folder.
        {"relative/data", "/home/u", "/home/u/.local/share/blockpuzzle"},
        // No HOME (services, cron): the account's home folder.
        {nullptr, nullptr, accountHome + "/.local/share/blockpuzzle"},
        {nullptr, "", accountHome + "/.local/share/blockpuzzle"},
    };
    for (const Case& c : cases) {
        // Both guards end with the loop body, so each case starts from the variables the process
        // had at first.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        std::string path = Paths::DefaultDataDir();
        EXPECT_EQ(path, c.expected) << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
        EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
    }
}

TEST(Paths, DataDirIsCreatedAndHasNoTrailingSlash) {
    TempDataDir dir;
    // Both levels are absent beforehand, so this covers the creation of parents as well as the
    // removal of several slashes at once.
    Paths::SetDataDir(dir / "nested/deeper///");
    EXPECT_EQ(Paths::PersistentDataPath(), dir / "nested/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "nested/deeper"));
}

}  // namespace
