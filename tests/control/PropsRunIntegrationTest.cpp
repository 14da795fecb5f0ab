/*
 * Launches the game for 200 frames in a temporary folder, turns its save into JSON with the
 * separate store tool, and compares the result with the configuration source. The game must have
 * exited before the save is decoded. Expected values are read from the configuration, so changing
 * the initial counts there does not break the test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/fixtures/ChildProcess.h"

// A whole run of the game binary on a fresh data folder: the saved props record starts from the configured
// initial counts, and the analytics and shop records are in the save.
namespace {
namespace fs = std::filesystem;

TEST(PropsRunIntegrationTest, FreshDataFolderSavesTheConfiguredInitialPropCounts) {
    if (!fs::exists("./blockpuzzle")) GTEST_SKIP() << "blockpuzzle not built in " << fs::current_path();
    // The process id keeps test processes running side by side out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("bp-props-" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    {
        ChildProcess game("blockpuzzle", {"--headless", "--frames", "200", "--data-dir", (dir / "data").string()}, dir);
        ASSERT_EQ(game.Wait(), 0);
    }
    ChildProcess tool("blockpuzzle-store", {"decode", (dir / "data" / "Store" / "AStoreData").string()}, dir);
    // The output is parsed only after a clean exit; otherwise the tool's error text is shown.
    ASSERT_EQ(tool.Wait(), 0) << tool.Stderr();
    const nlohmann::json saved = nlohmann::json::parse(tool.Stdout());

    std::ifstream source("content/Config/common.json");
    ASSERT_TRUE(source) << "no configuration source in " << fs::current_path();
    const nlohmann::json init = nlohmann::json::parse(source).at(0).at("PropsInitNum");
    ASSERT_GE(init.size(), 5u);

    const nlohmann::json& props = saved.at("Props");
    EXPECT_EQ(props.at("HammerCount"), init[0]);
    EXPECT_EQ(props.at("DyeCount"), init[1]);
    EXPECT_EQ(props.at("ElimGroupCount"), init[2]);
    EXPECT_EQ(props.at("LifeCount"), init[3]);
    EXPECT_EQ(props.at("CoinCount"), init[4]);
    EXPECT_EQ(props.at("StarUnlock"), false);
    EXPECT_TRUE(saved.at("Shop").at("Gifts").is_array());
    EXPECT_EQ(saved.at("Analyze").at("GameCount"), 1) << "a fresh install is sent into its first game";

    std::error_code ec;
    // With the error code passed in, a failed clean-up does not throw and cannot fail the test.
    fs::remove_all(dir, ec);
}

}  // namespace
