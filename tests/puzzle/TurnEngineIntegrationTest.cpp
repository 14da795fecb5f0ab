#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

class TurnEngineIntegrationTest : public TurnFixture {};

TEST_F(TurnEngineIntegrationTest, FortyPlacementsFromOneSeedGiveTheSameHashTwiceAndWithThePlayView) {
    ASSERT_EQ(W().PlayPlacements(4242, 40), 40);
    const uint64_t first = W().Hash();
    const uint64_t firstPace = W().Hash(false);
    const std::vector<std::string> board = W().Board();
    EXPECT_FALSE(W().Messages().empty());

    world.reset();
    world = std::make_unique<TurnWorld>();
    ASSERT_EQ(W().PlayPlacements(4242, 40), 40);
    EXPECT_EQ(W().Hash(), first);

    // The same game with the board on screen: the same boards, deals and messages, at the views' own pace.
    world.reset();
    world = std::make_unique<TurnWorld>(std::function<void(ConfigBuilder&)>{}, true);
    ASSERT_NE(Board::PlayViewManager::Instance, nullptr);
    ASSERT_EQ(W().PlayPlacements(4242, 40), 40);
    EXPECT_EQ(W().Board(), board);
    EXPECT_EQ(W().Hash(false), firstPace);
    // Every element on the board has its view, and no other view is left.
    size_t elements = 0;
    for (const std::string& row : W().Board()) elements += static_cast<size_t>(std::count_if(row.begin(), row.end(), [](char c) { return c != ' ' && c != '.'; }));
    EXPECT_EQ(Board::PlayViewManager::Instance->GridView->ElementViewCount(), elements);
}

}  // namespace

namespace {

class TurnEngineViewIntegrationTest : public TurnFixture {
protected:
    TurnEngineViewIntegrationTest() { withView = true; }

    size_t ElementsOnBoard() {
        return W().Grid().GetElements([](Data::Play::ElementData*) { return true; }).size();
    }
};

TEST_F(TurnEngineViewIntegrationTest, KilledMoveTweensDoNotHoldTheTurnAndAReloadMidTurnLeavesNothingBehind) {
    W().NewGame(99);
    // Drop a block high up, so that it falls with a tween; then kill every tween of the board's element views.
    ASSERT_TRUE(W().Place(Data::Play::WaitBlockType::Middle, 3, 9) || W().PlaceBest());
    W().Step(12);
    Board::GridView* grid = Board::PlayViewManager::Instance->GridView;
    for (Data::Play::ElementData* e : W().Grid().GetElements([](Data::Play::ElementData*) { return true; })) {
        if (Board::ElementView* view = grid->GetElement(e)) Engine::Tweens::Kill(view->transform());
    }
    EXPECT_LT(W().RunTurn(600), 600) << "the turn ends";

    // A turn cleared in the middle of its animation: nothing of it reaches the next game.
    ASSERT_TRUE(W().PlaceBest());
    W().Step(5);
    W().Play().Reload();
    EXPECT_EQ(grid->ElementViewCount(), 0u);
    W().NewGame(100);
    for (int32_t i = 0; i < 3 && W().PlaceBest(); ++i) W().RunTurn();
    W().Step(120);
    EXPECT_EQ(grid->ElementViewCount(), ElementsOnBoard());
    for (Data::Play::ElementData* e : W().Grid().GetElements([](Data::Play::ElementData*) { return true; })) {
        Board::ElementView* view = grid->GetElement(e);
        ASSERT_NE(view, nullptr);
        EXPECT_NEAR(view->transform()->localPosition().y, static_cast<float>(e->PosY), 1e-3) << "every view on its cell";
    }
}

}  // namespace
