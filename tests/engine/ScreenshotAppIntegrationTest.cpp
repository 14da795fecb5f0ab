/*
 * Runs the built blockpuzzle binary as a child process and checks both outcomes of its screenshot
 * option: a decodable PNG with exit code 0, or exit code 1 with a message on stderr. Each test
 * works in a temporary directory of its own, which holds the image and the data directory and is
 * removed afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/fixtures/ChildProcess.h"

// The real executable writes the last frame as a PNG, also headless.
namespace {
namespace fs = std::filesystem;

class ScreenshotApp : public ::testing::Test {
protected:
    void SetUp() override {
        // The relative path depends on the working directory, so the skip message prints it.
        // Skipping here also keeps the test body from running.
        if (!fs::exists("./blockpuzzle")) GTEST_SKIP() << "blockpuzzle not built in " << fs::current_path();
        // Process id plus test name keeps parallel runs and the two tests from sharing a
        // directory.
        dir = fs::temp_directory_path() / ("bp-shot-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        // With an error code, a failed cleanup is ignored instead of throwing.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};
}  // namespace

TEST_F(ScreenshotApp, HeadlessRunWritesAValidPng) {
    const fs::path shot = dir / "out.png";
    ChildProcess child("blockpuzzle",
                       {"--headless", "--frames", "3", "--screenshot", shot.string(), "--data-dir",
                        (dir / "data").string()},
                       dir);
    ASSERT_EQ(child.Wait(), 0) << child.Stderr();
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 1920);
    SDL_FreeSurface(image);
}

TEST_F(ScreenshotApp, AnUnwritableScreenshotFailsTheRun) {
    // The folder "missing" is not created here, so the image has no parent directory to go into.
    const fs::path shot = dir / "missing" / "out.png";
    ChildProcess child("blockpuzzle",
                       {"--headless", "--frames", "1", "--screenshot", shot.string(), "--data-dir",
                        (dir / "data").string()},
                       dir);
    EXPECT_EQ(child.Wait(), 1);
    EXPECT_NE(child.Stderr().find("cannot write the screenshot"), std::string::npos) << child.Stderr();
}
