/*
 * Plays a lightning item on a hand-filled board with the play view on and saves two pictures, one
 * 30 frames after the LoadItem state is entered and one after the turn has run out. The pictures
 * are not compared with a reference; the test checks that both files were written and that the
 * grid ends with as many element views as model elements. The views are added one by one after the
 * model is filled, so the two sides start level.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "control/data/AnalyzeDataManager.h"
#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

using namespace Data::Play;

class LightningScreenshotTest : public TurnFixture {
protected:
    LightningScreenshotTest() { withView = true; }
    void Save(const char* name) {
        Engine::SoftwareRenderBackend frame;
        Engine::Render::DrawFrame(frame, Engine::Render::BuildFrame(540, 960));
        std::filesystem::create_directories("screenshots");
        ASSERT_TRUE(frame.SavePng(std::string("screenshots/") + name));
    }
};

// A red lightning in a group of four glows with its reach outlined; once its display is over the reached
// blues are red and the joined area has gone.
TEST_F(LightningScreenshotTest, ALightningGlowingAndAfterItsDisplay) {
    W().EmptyGame(8);
    W().EmptyGame(8);
    AsciiBoard::Fill(W().Grid(), {". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                                  ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", "G . B . . . . .",
                                  "B Y B G . . . .", "R R R R B . G Y"});
    // Rows are given top first, so (1, 0) is the second R of the last row, inside the group of
    // four reds.
    W().Grid().GetCellAt(1, 0)->Element->SetLoadItem(LoadItemType::Lightning);
    Data::Analyze::AnalyzeDataManager::Instance->Data().FillBlocks = -1;
    Board::GridView* grid = Board::PlayViewManager::Instance->GridView;
    for (ElementData* e : W().Grid().GetElements([](ElementData*) { return true; })) grid->AddElement(e);
    W().Play().SwitchState(Logic::Play::RoundState::LoadItem);
    W().Step(30);
    Save("LightningGlowing.png");
    W().RunTurn();
    W().Step(60);
    Save("LightningAfter.png");
    EXPECT_EQ(grid->ElementViewCount(), W().Grid().GetElements([](ElementData*) { return true; }).size());
}

}  // namespace
