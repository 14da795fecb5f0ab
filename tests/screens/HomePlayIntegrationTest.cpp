// A returning player's start: the home page waits over the board after the loading screen; a scripted click on
// its Play button closes it and drops the top bar to the main panel's level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/fixtures/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

class HomePlayIntegrationTest : public ::testing::Test {
protected:
    // The programs are looked for in the working directory. A skip here also keeps the test body
    // from running.
    void SetUp() override {
        if (!fs::exists("./blockpuzzle") || !fs::exists("./blockpuzzle-store"))
            GTEST_SKIP() << "blockpuzzle or blockpuzzle-store not built in " << fs::current_path();
        // The process id keeps test processes running side by side out of each other's folders,
        // and the removal clears whatever an earlier process with the same id left behind.
        dir = fs::temp_directory_path() / ("bp-home-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        data = dir / "data";
    }
    void TearDown() override {
        // TearDown runs after a skip as well, when dir is still empty. Passing an error code keeps
        // a failed removal from throwing.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs a program to its end and reports a failure together with its error output. The exit
    // code is returned so that a caller can stop when later steps depend on it.
    int Run(const std::string& program, std::vector<std::string> args) {
        ChildProcess child(program, std::move(args), dir);
        const int code = child.Wait();
        EXPECT_EQ(code, 0) << program << ": " << child.Stderr();
        return code;
    }
    // A saved state whose player has finished the drag lesson, so start-up leaves the home page up.
    void ReturningPlayer() {
        // The first run starts without a data folder and leaves a genuine save behind. Only the
        // needed fields are then changed, so the rest stays as the game wrote it.
        ASSERT_EQ(Run("blockpuzzle", {"--headless", "--frames", "130", "--data-dir", data.string()}), 0);
        const fs::path save = data / "Store" / "AStoreData";
        ASSERT_TRUE(fs::exists(save));
        const fs::path plain = dir / "store.json";
        ASSERT_EQ(Run("blockpuzzle-store", {"decode", save.string()}), 0);
        // The decoded save is read from the child's captured output, which has to happen before
        // another program runs in the same folder.
        nlohmann::json store = nlohmann::json::parse(ChildProcess::ReadAll(dir / "stdout"), nullptr, false);
        ASSERT_TRUE(store.is_object() && store.contains("Guide"));
        store["Guide"]["HasDragGuided"] = true;
        store["Level"]["BestScore"] = 777;
        std::ofstream(plain) << store.dump();
        // The edited state goes back over the same file, so the next run loads it as its own save.
        ASSERT_EQ(Run("blockpuzzle-store", {"encode", plain.string(), "-o", save.string()}), 0);
    }
    // Each call is a new process over the same data folder, so a later run starts from what the
    // earlier one saved. The file name carries the frame count, so runs of different lengths keep
    // separate dumps.
    nlohmann::json Dump(int frames, const std::string& input = "") {
        const fs::path file = dir / ("dump" + std::to_string(frames) + ".json");
        std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--data-dir",
                                         data.string(), "--ui-dump", file.string()};
        if (!input.empty()) {
            const fs::path script = dir / "input.txt";
            std::ofstream(script) << input;
            args.push_back("--input");
            args.push_back(script.string());
        }
        Run("blockpuzzle", args);
        std::ifstream in(file);
        // With exceptions turned off, a missing or broken dump gives a discarded value, which is
        // why the tests first assert that they have an object.
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The result points into the dump passed in, so that dump must outlive it. It is null when no
    // page of that type is listed.
    static const nlohmann::json* PageOf(const nlohmann::json& dump, const std::string& type) {
        for (const auto& p : dump["pages"])
            if (p["type"] == type) return &p;
        return nullptr;
    }
    fs::path dir;
    fs::path data;
};

TEST_F(HomePlayIntegrationTest, PlayClosesTheHomePageAndLowersTheBar) {
    ReturningPlayer();
    // Ninety frames are enough for the loading screen to go, and they end before frame 100, where
    // the second run clicks Play.
    const nlohmann::json before = Dump(90);
    ASSERT_TRUE(before.is_object());
    EXPECT_EQ(before["isOpenLoading"], false);
    EXPECT_EQ(before["isOpenHomePanel"], true);
    const nlohmann::json* home = PageOf(before, "HomePanel");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ((*home)["opening"], true);
    const nlohmann::json* bar = PageOf(before, "TopPanel");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((*bar)["order"], 310) << "above the home page";

    // The click comes at frame 100, leaving thirty frames for the page to close and the bar to
    // drop from 310 to 100.
    const nlohmann::json after = Dump(130, "100 click HomePanel.PlayBtn\n");
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["isOpenHomePanel"], false);
    // A closed page stays in the dump with its opening flag false, so it must still be found here.
    home = PageOf(after, "HomePanel");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ((*home)["opening"], false);
    bar = PageOf(after, "TopPanel");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((*bar)["order"], 100) << "level with the main panel during play";
}

// ReturningPlayer is not called, so the data folder does not exist yet. The bar ends at the same
// 100 as after a click on Play, though no input is given.
TEST_F(HomePlayIntegrationTest, ANewPlayerGoesStraightIntoTheGame) {
    // No saved state: the drag lesson was never done, so the forced entry closes the home page at once.
    const nlohmann::json dump = Dump(130);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["isOpenHomePanel"], false);
    const nlohmann::json* bar = PageOf(dump, "TopPanel");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((*bar)["order"], 100);
}

}  // namespace
