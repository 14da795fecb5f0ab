#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "framework/store/StoreFile.h"
#include "framework/store/StoreKey.h"
#include "tests/fixtures/ChildProcess.h"

// The real game binary started on damaged data folders. Every run must end on its own (no crash, no hang), say
// how it went through its exit code, and leave the newest progress of the player on disk.
namespace {
namespace fs = std::filesystem;

constexpr int kOlder = 101;   // hammer count of the older saved state
constexpr int kNewest = 202;  // hammer count of the newest saved state

class DamagedDataFolderIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("./blockpuzzle") || !fs::exists("./blockpuzzle-store"))
            GTEST_SKIP() << "the game or the store tool is not built in " << fs::current_path();
        dir = fs::temp_directory_path() / ("bp-damaged-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(store());
    }
    void TearDown() override {
        ::unsetenv("BLOCKPUZZLE_STORE_KEY");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path data() const { return dir / "data"; }
    fs::path store() const { return dir / "data" / "Store"; }
    fs::path copy(char which) const { return store() / (std::string(1, which) + "StoreData"); }

    // A run of the game; killed (and failed) when it does not end within a minute.
    struct RunResult {
        int code = -1;
        std::string log;
        std::string err;
    };
    RunResult Run() {
        const fs::path log = dir / "run.log";
        fs::remove(log);
        ChildProcess child("blockpuzzle",
                           {"--headless", "--frames", "200", "--data-dir", data().string(), "--log", log.string()},
                           dir);
        RunResult r;
        int status = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (waitpid(child.pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child.pid, SIGKILL);
                waitpid(child.pid, &status, 0);
                ADD_FAILURE() << "the game hung";
                return r;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.log = ChildProcess::ReadAll(log);
        r.err = child.Stderr();
        return r;
    }

    // Writes a copy holding the given hammer count through the store tool, with the given age.
    void WriteCopy(char which, int hammers, std::chrono::seconds age, const std::string& extra = "") {
        const fs::path json = dir / "state.json";
        std::ofstream(json, std::ios::trunc) << "{\"Version\":1,\"Props\":{\"HammerCount\":" << hammers << "}" << extra
                                             << "}";
        ChildProcess tool("blockpuzzle-store", {"encode", json.string(), "-o", copy(which).string()}, dir);
        ASSERT_EQ(tool.Wait(), 0) << tool.Stderr();
        fs::last_write_time(copy(which), fs::file_time_type::clock::now() - age);
    }
    // Copies A (older) and B (newest), the preference naming B.
    void TwoGoodCopies() {
        WriteCopy('A', kOlder, std::chrono::hours(2));
        WriteCopy('B', kNewest, std::chrono::hours(1));
        WritePrefs("{\"StoreStoreData\": 0}");
    }
    void WritePrefs(const std::string& text) { std::ofstream(data() / "prefs.json", std::ios::trunc) << text; }
    // A copy scrambled with the key but nested 100,000 levels deep at the given place (the tool refuses to
    // write such a text, so it is scrambled here).
    void WriteDeepCopy(char which, const std::string& before, const std::string& after) {
        const std::string deep = std::string(100000, '[') + std::string(100000, ']');
        auto text = Store::StoreFile::Scramble(before + deep + after, Store::StoreKey::Default());
        ASSERT_TRUE(text);
        std::ofstream(copy(which), std::ios::trunc | std::ios::binary) << *text;
    }

    // The hammer count in the copy written last, through the store tool; -1 when it does not decode.
    int NewestProgress() {
        char newest = 0;
        fs::file_time_type newestTime{};
        for (char which : {'A', 'B'}) {
            std::error_code ec;
            if (!fs::is_regular_file(copy(which), ec)) continue;
            auto t = fs::last_write_time(copy(which));
            if (!newest || t > newestTime) newest = which, newestTime = t;
        }
        if (!newest) return -1;
        ChildProcess tool("blockpuzzle-store", {"decode", copy(newest).string()}, dir);
        if (tool.Wait() != 0) return -1;
        const std::string out = tool.Stdout();
        auto at = out.find("\"HammerCount\":");
        return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 14);
    }

    fs::path dir;
};

// One row per damaged data folder: how it is made, the exit code, the log text that shows which copy was
// loaded, and the progress the copy written last holds afterwards.
TEST_F(DamagedDataFolderIntegrationTest, DamagedFoldersNeitherCrashNorHangNorLoseTheNewestProgress) {
    struct Row {
        const char* name;
        std::function<void()> make;
        int code;
        const char* loaded;
        int progress;
    };
    const Row rows[] = {
        {"newest copy nested deep in a record field",
         [&] {
             TwoGoodCopies();
             WriteDeepCopy('B', "{\"Props\":{\"HammerCount\":", "}}");
         },
         0, "loaded the older copy A", kOlder},
        {"newest copy nested deep in the saved game token",
         [&] {
             TwoGoodCopies();
             WriteDeepCopy('B', "{\"Play\":{\"PlayToken\":{\"Blocks\":", "}}}");
         },
         0, "loaded the older copy A", kOlder},
        // In the rows on preferences copy A is the newest, so that the default (no preference: B) is wrong.
        {"prefs.json truncated",
         [&] {
             WriteCopy('A', kNewest, std::chrono::hours(1));
             WriteCopy('B', kOlder, std::chrono::hours(2));
             WritePrefs("{\"StoreStoreData\": 1");
         },
         0, "loaded copy A (the newest)", kNewest},
        {"prefs.json nested deep",
         [&] {
             WriteCopy('A', kNewest, std::chrono::hours(1));
             WriteCopy('B', kOlder, std::chrono::hours(2));
             WritePrefs("{\"StoreStoreData\": 1, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
         },
         0, "loaded copy A (the newest)", kNewest},
        {"prefs.json a folder",
         [&] {
             WriteCopy('A', kNewest, std::chrono::hours(1));
             WriteCopy('B', kOlder, std::chrono::hours(2));
             fs::create_directories(data() / "prefs.json" / "inside");
         },
         1, "loaded copy A (the newest)", kNewest},
        {"prefs.json a FIFO",
         [&] {
             WriteCopy('A', kNewest, std::chrono::hours(1));
             WriteCopy('B', kOlder, std::chrono::hours(2));
             ASSERT_EQ(::mkfifo((data() / "prefs.json").c_str(), 0600), 0);
         },
         0, "loaded copy A (the newest)", kNewest},
        {"prefs.json a link to /dev/zero",
         [&] {
             WriteCopy('A', kNewest, std::chrono::hours(1));
             WriteCopy('B', kOlder, std::chrono::hours(2));
             fs::create_symlink("/dev/zero", data() / "prefs.json");
         },
         0, "loaded copy A (the newest)", kNewest},
        {"the copy to be written is a folder",
         [&] {
             WriteCopy('A', kNewest, std::chrono::hours(1));
             fs::create_directories(copy('B') / "inside");
             WritePrefs("{\"StoreStoreData\": 1}");
         },
         0, "copy B is a folder; writing copy A instead", kNewest},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(data());
        fs::create_directories(store());
        row.make();
        RunResult r = Run();
        EXPECT_EQ(r.code, row.code) << r.err;
        EXPECT_NE(r.log.find(row.loaded), std::string::npos) << r.log;
        EXPECT_EQ(NewestProgress(), row.progress);
        // The next start (with whatever the run left) still finds that progress.
        RunResult again = Run();
        EXPECT_EQ(again.code, row.code) << again.err;
        EXPECT_EQ(NewestProgress(), row.progress);
    }
}

// Two runs with the wrong key find both copies unreadable: one line on stderr naming the key setting, and both
// real copies stay on disk, so that the next run with the right key resumes the newest progress.
TEST_F(DamagedDataFolderIntegrationTest, RunsWithTheWrongKeyLoseNothing) {
    TwoGoodCopies();
    const std::string realA = ChildProcess::ReadAll(copy('A'));
    const std::string realB = ChildProcess::ReadAll(copy('B'));
    ::setenv("BLOCKPUZZLE_STORE_KEY", "not the right key", 1);
    for (int run = 0; run < 2; ++run) {
        // Without --log, so that stderr shows what a player sees.
        ChildProcess child("blockpuzzle", {"--headless", "--frames", "200", "--data-dir", data().string()}, dir);
        EXPECT_EQ(child.Wait(), 0);
        if (run == 0) {
            const std::string err = child.Stderr();
            EXPECT_NE(err.find("both copies were unreadable"), std::string::npos) << err;
            EXPECT_NE(err.find("BLOCKPUZZLE_STORE_KEY"), std::string::npos) << err;
            // One error line; the game that starts afterwards may add its own warnings.
            size_t errors = 0;
            for (size_t at = err.find("[error]"); at != std::string::npos; at = err.find("[error]", at + 1)) ++errors;
            EXPECT_EQ(errors, 1u) << err;
        }
    }
    ::unsetenv("BLOCKPUZZLE_STORE_KEY");
    EXPECT_EQ(ChildProcess::ReadAll(copy('A').string() + ".bad"), realA);
    EXPECT_EQ(ChildProcess::ReadAll(copy('B').string() + ".bad"), realB);
    RunResult r = Run();
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.log.find("loaded the backup " + copy('B').string() + ".bad"), std::string::npos) << r.log;
    EXPECT_EQ(NewestProgress(), kNewest);
}

// A quit save that cannot be written says so in one line and exits 1 instead of pretending all went well.
TEST_F(DamagedDataFolderIntegrationTest, FailedQuitSaveExitsOne) {
    fs::remove_all(store());
    std::ofstream(store()) << "a file where the store folder should be";
    ChildProcess child("blockpuzzle", {"--headless", "--frames", "200", "--data-dir", data().string()}, dir);
    EXPECT_EQ(child.Wait(), 1);
    const std::string err = child.Stderr();
    EXPECT_NE(err.find("blockpuzzle: the game could not be saved on quit: "), std::string::npos) << err;
    EXPECT_EQ(ChildProcess::ReadAll(store()), "a file where the store folder should be");
}

// The sanitizer build opened in a window without a display: drivers loaded at run time must not make the leak
// checker fail the run.
TEST_F(DamagedDataFolderIntegrationTest, WindowRunWithoutADisplayExitsCleanly) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ChildProcess child("blockpuzzle", {"--frames", "30", "--data-dir", data().string()}, dir);
    int code = child.Wait();
    if (display) ::setenv("DISPLAY", saved.c_str(), 1);
    if (code == 1 && child.Stderr().find("try --headless") != std::string::npos)
        GTEST_SKIP() << "no video driver at all on this machine";
    EXPECT_EQ(code, 0) << child.Stderr().substr(0, 4000);
}

}  // namespace
