#include <gtest/gtest.h>

#include <algorithm>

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
