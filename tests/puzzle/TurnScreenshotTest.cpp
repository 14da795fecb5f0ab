#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

class TurnScreenshotTest : public TurnFixture {
protected:
    TurnScreenshotTest() { withView = true; }
};

// Twelve placements played out with the board on screen: after the last turn every element view rests on its
// cell, as a player sees the board between two moves.
TEST_F(TurnScreenshotTest, TheBoardAfterTwelveTurns) {
    ASSERT_EQ(W().PlayPlacements(4242, 12), 12);
    W().Step(60);
    Engine::SoftwareRenderBackend frame;
    Engine::Render::DrawFrame(frame, Engine::Render::BuildFrame(540, 960));
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(frame.SavePng("screenshots/TurnAfterTwelvePlacements.png"));
    Board::GridView* grid = Board::PlayViewManager::Instance->GridView;
    EXPECT_EQ(grid->ElementViewCount(), W().Grid().GetElements([](Data::Play::ElementData*) { return true; }).size());
}

}  // namespace
