#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Runs the real blockpuzzle executable (from the build folder, the tests' working directory).
namespace {
namespace fs = std::filesystem;

struct Child {
    pid_t pid = -1;
    fs::path out, err;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AppIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("./blockpuzzle")) GTEST_SKIP() << "blockpuzzle not built in " << fs::current_path();
        dir = fs::temp_directory_path() / ("bp-app-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    Child Spawn(std::vector<std::string> args) {
        Child c{-1, dir / "stdout", dir / "stderr"};
        args.insert(args.begin(), "./blockpuzzle");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, c.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, c.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(posix_spawn(&c.pid, "./blockpuzzle", &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return c;
    }

    static int Wait(const Child& c) {
        int status = 0;
        if (waitpid(c.pid, &status, 0) != c.pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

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
        {{"--version"}, 0, "blockpuzzle ", ""},
        {{"--bogus"}, 2, "", "Usage: blockpuzzle"},
        {{"--frames", "-3"}, 2, "", "Usage: blockpuzzle"},
        {{"--headless", "--log", (dir / "missing" / "x.log").string()}, 2, "", "cannot open the log file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        Child child = Spawn(c.args);
        EXPECT_EQ(Wait(child), c.code);
        EXPECT_NE(ReadAll(child.out).find(c.inStdout), std::string::npos);
        EXPECT_NE(ReadAll(child.err).find(c.inStderr), std::string::npos) << ReadAll(child.err);
    }
}

TEST_F(AppIntegrationTest, SigtermDuringALongHeadlessRunQuitsCleanly) {
    const fs::path logFile = dir / "run.log";
    Child child = Spawn({"--headless", "--frames", "100000000", "--log", logFile.string(), "--data-dir",
                         (dir / "data").string()});
    // Wait until the run has begun (the log says so), then ask it to stop.
    for (int i = 0; i < 1000 && ReadAll(logFile).find("Headless run") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(kill(child.pid, SIGTERM), 0);
    EXPECT_EQ(Wait(child), 0);
    const std::string log = ReadAll(logFile);
    EXPECT_NE(log.find("OnApplicationQuit delivered to"), std::string::npos) << log;
    EXPECT_NE(log.find("Exit with code 0"), std::string::npos) << log;
}
