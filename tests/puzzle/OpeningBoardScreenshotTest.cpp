#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

class OpeningBoardScreenshotTest : public TurnFixture {
protected:
    OpeningBoardScreenshotTest() { withView = true; }

    void Save(const char* name) {
        Engine::SoftwareRenderBackend frame;
        Engine::Render::DrawFrame(frame, Engine::Render::BuildFrame(540, 960));
        std::filesystem::create_directories("screenshots");
        ASSERT_TRUE(frame.SavePng(std::string("screenshots/") + name));
    }
};

// The opening board halfway up behind the rising spike bar, and once the opening turn is over: the board
// stands on its cells and the panel shows its three blocks.
TEST_F(OpeningBoardScreenshotTest, TheOpeningBoardRisingAndRisen) {
    W().OpenGame(4242, 0);
    W().Step(90);
    Save("OpeningBoardRising.png");
    W().RunTurn();
    W().Step(60);
    Save("OpeningBoardRisen.png");
    Board::GridView* grid = Board::PlayViewManager::Instance->GridView;
    EXPECT_EQ(grid->ElementViewCount(), W().Grid().GetElements([](Data::Play::ElementData*) { return true; }).size());
}

}  // namespace
