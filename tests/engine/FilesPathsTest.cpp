#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Files.h"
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
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _previous;
};

TEST(Files, WriteAtomicIntoAMissingFolderFailsClearlyAndLeavesNothing) {
    TempDataDir dir;
    const std::string target = dir / "missing/sub/save.json";
    LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(target, "data"));
    EXPECT_TRUE(log.Contains(target));
    EXPECT_TRUE(log.Contains("No such file or directory"));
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

TEST(Paths, DefaultDataFolderFromTheEnvironment) {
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
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        std::string path = Paths::DefaultDataDir();
        EXPECT_EQ(path, c.expected) << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
        EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
    }
}

TEST(Paths, DataDirIsCreatedAndHasNoTrailingSlash) {
    TempDataDir dir;
    Paths::SetDataDir(dir / "nested/deeper///");
    EXPECT_EQ(Paths::PersistentDataPath(), dir / "nested/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "nested/deeper"));
}

}  // namespace
