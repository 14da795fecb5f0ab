/*
 * Starts the blockpuzzle binary as a child process on a private copy of the built content and
 * judges it from outside, by exit code, stderr, log file and saved data. The fixture makes the
 * copy, a test may replace the configuration asset in it, and WaitAtMost bounds the run so that a
 * game which fails to stop cannot hang the suite. One test feeds in damaged configurations; the
 * other runs the untouched copy, which shows that the refusals come from the damage and not from
 * the setup.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/ConfigBuilder.h"

// Runs the real game over a content folder whose configuration breaks a rule: it must stop at start-up with
// exit code 1 and name the rule, instead of sizing a board from the damaged numbers.
namespace {
namespace fs = std::filesystem;

class ConfigRefusalIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both paths are relative, so the test has to run from the build output folder. After a
        // skip, TearDown still runs, with an empty dir, and removes nothing.
        if (!fs::exists("./blockpuzzle") || !fs::exists("./content/Config/config")) {
            GTEST_SKIP() << "blockpuzzle or its content not built in " << fs::current_path();
        }
        // The process id and the test name keep parallel runs out of each other's folder.
        dir = fs::temp_directory_path() / ("bp-config-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy("./content", dir / "content", fs::copy_options::recursive);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void WriteConfig(const std::vector<unsigned char>& bytes) {
        // The temporary stream truncates the old asset and closes at the end of the statement, so
        // the bytes are written out before a child starts.
        std::ofstream(dir / "content/Config/config", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The exit code, or -1 when the game did not end within the time (it is then killed).
    static int WaitAtMost(const ChildProcess& child, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            const pid_t done = waitpid(child.pid, &status, WNOHANG);
            // Death by a signal becomes 128 plus its number, for example 139 for signal 11, so a
            // crash cannot pass for the expected exit code 1.
            if (done == child.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            if (done < 0) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(child.pid, SIGKILL);
        // SIGKILL cannot be ignored, so this blocking wait ends soon and leaves no zombie.
        waitpid(child.pid, &status, 0);
        return -1;
    }

    fs::path dir;
};
}  // namespace

TEST_F(ConfigRefusalIntegrationTest, BrokenRuleStopsStartUpWithExitCodeOne) {
    struct Case {
        const char* what;
        std::function<void(ConfigBuilder&)> change;
        const char* rule;
    };
    const Case cases[] = {
        {"a board 11.5 million columns wide", [](ConfigBuilder& c) { c.Set("common", 0, "GridX", 11500000); },
         "common row 0 GridX: board width must be 4..20"},
        {"a board 65536 x 65536",
         [](ConfigBuilder& c) { c.Set("common", 0, "GridX", 65536).Set("common", 0, "GridY", 65536); },
         "common row 0 GridX: board width must be 4..20"},
        {"a table left out", [](ConfigBuilder& c) { c.RemoveTable("blockshape"); }, "blockshape: missing from the asset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigBuilder config = ConfigBuilder::FromContent();
        c.change(config);
        WriteConfig(config.Bytes());
        const fs::path logFile = dir / "run.log";
        // The cases share one log path; without this, text from the previous case could satisfy
        // the searches below.
        fs::remove(logFile);
        // The huge frame count keeps a wrongly accepted configuration from ending the run early on
        // its own.
        ChildProcess child("blockpuzzle",
                           {"--headless", "--frames", "100000000", "--content-dir", (dir / "content").string(),
                            "--data-dir", (dir / "data").string(), "--log", logFile.string()},
                           dir);
        ASSERT_EQ(WaitAtMost(child, std::chrono::seconds(60)), 1) << child.Stderr();
        EXPECT_NE(child.Stderr().find(std::string("the configuration asset is refused: ") + c.rule), std::string::npos)
            << child.Stderr();
        const std::string log = ChildProcess::ReadAll(logFile);
        EXPECT_NE(log.find(std::string("Config/config refused: ") + c.rule), std::string::npos) << log;
        EXPECT_NE(log.find("Exit with code 1"), std::string::npos) << log;
        // Nothing was saved from a game that never started.
        EXPECT_FALSE(fs::exists(dir / "data/Store/AStoreData"));
    }
}

TEST_F(ConfigRefusalIntegrationTest, TheBuiltConfigurationStartsTheGame) {
    const fs::path logFile = dir / "run.log";
    ChildProcess child("blockpuzzle",
                       {"--headless", "--frames", "150", "--content-dir", (dir / "content").string(), "--data-dir",
                        (dir / "data").string(), "--log", logFile.string()},
                       dir);
    ASSERT_EQ(WaitAtMost(child, std::chrono::seconds(60)), 0) << child.Stderr();
    EXPECT_NE(ChildProcess::ReadAll(logFile).find("start-up finished"), std::string::npos);
}
