/*
 * Starts the built executable as a child process and checks it from outside: the exit code, what
 * it prints, what it logs and how it takes SIGTERM. The fixture makes a temporary folder named
 * after the process id and the test, so parallel runs do not share files, and Spawn hands that
 * folder to the child. A test spawns, waits for the end, then reads the output.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/fixtures/ChildProcess.h"

// Runs the real blockpuzzle executable (from the build folder, the tests' working directory).
namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) { return ChildProcess::ReadAll(p); }

class AppIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, so the test body does not run, but gtest still
        // calls TearDown, then with an empty dir.
        if (!fs::exists("./blockpuzzle")) GTEST_SKIP() << "blockpuzzle not built in " << fs::current_path();
        dir = fs::temp_directory_path() / ("bp-app-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The error_code overload reports a failed removal here instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    ChildProcess Spawn(std::vector<std::string> args) { return ChildProcess("blockpuzzle", std::move(args), dir); }

    fs::path dir;
};
}  // namespace

TEST_F(AppIntegrationTest, ExitCodesAndUsage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* inStdout;
        const char* inStderr;
    };
    const std::string data = (dir / "data").string();
    const Case cases[] = {
        {{"--headless", "--frames", "120", "--data-dir", data}, 0, "", ""},
        {{"--help"}, 0, "Usage: blockpuzzle", ""},
        // Start-up and push rules compare the installed version with 1.3.0: below it every install is a legacy one.
        {{"--version"}, 0, "blockpuzzle 1.3.0", ""},
        {{"--bogus"}, 2, "", "Usage: blockpuzzle"},
        {{"--frames", "-3"}, 2, "", "Usage: blockpuzzle"},
        {{"--headless", "--log", (dir / "missing" / "x.log").string()}, 2, "", "cannot open the log file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        ChildProcess child = Spawn(c.args);
        EXPECT_EQ(child.Wait(), c.code);
        EXPECT_NE(child.Stdout().find(c.inStdout), std::string::npos);
        EXPECT_NE(child.Stderr().find(c.inStderr), std::string::npos) << child.Stderr();
    }
}

TEST_F(AppIntegrationTest, SigtermDuringALongHeadlessRunQuitsCleanly) {
    const fs::path logFile = dir / "run.log";
    ChildProcess child = Spawn({"--headless", "--frames", "100000000", "--log", logFile.string(), "--data-dir",
                         (dir / "data").string()});
    // Wait until the run has begun (the log says so), then ask it to stop.
    for (int i = 0; i < 1000 && ReadAll(logFile).find("Headless run") == std::string::npos; ++i) {
        // At most 1000 polls of 10 ms, about ten seconds; after that the signal is sent anyway.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGTERM's default action would end the process on the spot, so the quit lines checked in the
    // log show that the program handled it.
    ASSERT_EQ(kill(child.pid, SIGTERM), 0);
    EXPECT_EQ(child.Wait(), 0);
    const std::string log = ReadAll(logFile);
    EXPECT_NE(log.find("OnApplicationQuit delivered to"), std::string::npos) << log;
    EXPECT_NE(log.find("Exit with code 0"), std::string::npos) << log;
}
