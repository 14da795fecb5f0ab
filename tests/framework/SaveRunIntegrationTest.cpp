/*
 * Starts the built game and its store tool as child processes in a temporary folder per test, then
 * judges them from outside by exit code, files on disk, preference text, decoded copies and log
 * lines. State passes from one run to the next only through that folder, so the order of the runs
 * in a test matters. Each check assumes the child before it has exited.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/fixtures/ChildProcess.h"

// Whole runs of the game binary against one data folder: the saved state alternates between its two copies,
// survives a damaged newest copy, and is written on SIGTERM.
namespace {
namespace fs = std::filesystem;

class SaveRunIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is relative, so the tests run only from the folder that holds the binary. On a
        // skip dir stays empty, and TearDown, which still runs, removes nothing.
        if (!fs::exists("./blockpuzzle")) GTEST_SKIP() << "blockpuzzle not built in " << fs::current_path();
        // Process id plus test name keeps parallel test processes out of each other's saves.
        dir = fs::temp_directory_path() / ("bp-save-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "data");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Blocks until the game exits. The data folder is the same for every call in one test, so a
    // later run loads what an earlier one saved.
    int Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--data-dir", (dir / "data").string()});
        ChildProcess child("blockpuzzle", std::move(args), dir);
        return child.Wait();
    }

    std::string Prefs() const { return ChildProcess::ReadAll(dir / "data" / "prefs.json"); }
    std::string Decode(const char* copy) {
        ChildProcess tool("blockpuzzle-store", {"decode", (dir / "data" / "Store" / copy).string()}, dir);
        EXPECT_EQ(tool.Wait(), 0) << tool.Stderr();
        return tool.Stdout();
    }

    fs::path dir;
};

TEST_F(SaveRunIntegrationTest, RunsAlternateCopiesAndADamagedNewestCopyFallsBackToTheOlder) {
    ASSERT_EQ(Run({"--frames", "200"}), 0);
    EXPECT_TRUE(fs::exists(dir / "data" / "Store" / "AStoreData"));
    EXPECT_FALSE(fs::exists(dir / "data" / "Store" / "BStoreData"));
    // The flag names the newest copy: 1 for A, 0 for B.
    EXPECT_NE(Prefs().find("\"StoreStoreData\": 1"), std::string::npos) << Prefs();

    ASSERT_EQ(Run({"--frames", "200"}), 0);
    EXPECT_TRUE(fs::exists(dir / "data" / "Store" / "BStoreData"));
    EXPECT_NE(Prefs().find("\"StoreStoreData\": 0"), std::string::npos) << Prefs();
    EXPECT_NE(Decode("AStoreData").find("\"Version\":1"), std::string::npos);

    // The flag still names B, so the third run tries the damaged file first.
    std::ofstream(dir / "data" / "Store" / "BStoreData", std::ios::trunc) << "garbage";
    const fs::path log = dir / "run.log";
    ASSERT_EQ(Run({"--frames", "200", "--log", log.string()}), 0);
    const std::string text = ChildProcess::ReadAll(log);
    EXPECT_NE(text.find("loaded the older copy A"), std::string::npos) << text;
    // The damaged copy was kept aside, then replaced by this run's save.
    EXPECT_TRUE(fs::exists(dir / "data" / "Store" / "BStoreData.bad"));
    EXPECT_NE(Decode("BStoreData").find("\"Version\":1"), std::string::npos);
}

TEST_F(SaveRunIntegrationTest, SigtermSavesThroughTheQuitPath) {
    const fs::path log = dir / "run.log";
    // The frame count is far too large to be reached during the test, so the run ends through the
    // signal.
    ChildProcess child("blockpuzzle",
                       {"--headless", "--frames", "100000000", "--data-dir", (dir / "data").string(), "--log",
                        log.string()},
                       dir);
    // Wait until start-up has finished (saving only starts then), then ask the game to stop.
    for (int i = 0; i < 1000 && ChildProcess::ReadAll(log).find("start-up finished") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait gives up after 1000 tries of 10 ms, about 10 seconds, and the signal is then sent
    // anyway.
    ASSERT_EQ(kill(child.pid, SIGTERM), 0);
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_TRUE(fs::exists(dir / "data" / "Store" / "AStoreData"));
}

}  // namespace
