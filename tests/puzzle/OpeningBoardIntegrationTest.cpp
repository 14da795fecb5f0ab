#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "control/data/GameDataManager.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/engine/RoundState.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

using Logic::Play::RoundState;

// A whole game as the controller runs it: opened on its opening board, played until lost, revived, played on
// and restarted; the same messages and boards with and without the board on screen.
class OpeningBoardIntegrationTest : public TurnFixture {
protected:
    struct Run {
        std::vector<std::string> messages;
        std::vector<std::string> board;
        uint64_t hash = 0;
        bool viewsMatched = true;
    };

    bool ViewsMatchModel() const {
        Board::PlayViewManager* views = Board::PlayViewManager::Instance;
        if (!views) return true;
        const auto elems = world->Grid().GetElements([](Data::Play::ElementData*) { return true; });
        if (views->GridView->ElementViewCount() != elems.size()) return false;
        for (Data::Play::ElementData* e : elems) {
            if (!views->GridView->GetElement(e)) return false;
        }
        return true;
    }

    // Plays turns until the game is lost (or `cap` placements); the views are checked after every turn once
    // their last tweens have settled.
    int32_t PlayUntilLost(Run& run, int32_t cap) {
        int32_t placed = 0;
        while (placed < cap && !W().Play().IsGameEnd && W().PlaceBest()) {
            W().RunTurn();
            ++placed;
            W().Step(30);
            run.viewsMatched = run.viewsMatched && ViewsMatchModel();
        }
        return placed;
    }

    Run Play(bool withView) {
        world.reset();
        world = std::make_unique<TurnWorld>(std::function<void(ConfigBuilder&)>{}, withView);
        Run run;
        W().OpenGame(777, 0);
        W().RunTurn();
        W().Step(30);
        run.viewsMatched = ViewsMatchModel();
        EXPECT_GT(PlayUntilLost(run, 400), 0);
        EXPECT_TRUE(W().Play().IsGameEnd) << "the game was lost";
        W().Revive();
        W().RunTurn();
        EXPECT_FALSE(W().Play().IsGameEnd) << "revived";
        EXPECT_GT(PlayUntilLost(run, 5), 0) << "the revived game plays on";
        // The player restarts mid-game: the turn engine clears and asks for a new game, which the controller
        // starts at once; its opening board rises in a turn of its own.
        // The played game (the new one's seed is drawn afresh, so it is left out of the comparison).
        run.hash = W().Hash(false);
        W().Play().SwitchState(RoundState::Replay);
        W().RunTurn();
        EXPECT_FALSE(W().Play().IsGameEnd) << "the controller started the new game";
        W().RunTurn();
        W().Step(30);
        run.viewsMatched = run.viewsMatched && ViewsMatchModel();
        run.messages = W().MessageNames();
        run.board = W().Board();
        return run;
    }
};

TEST_F(OpeningBoardIntegrationTest, OpenLoseReviveReplayGivesTheSameTurnsWithAndWithoutThePlayView) {
    const Run headless = Play(false);
    ASSERT_GE(headless.messages.size(), 4u);
    // Lost once, revived, restarted: one game-over sequence, a replay request last.
    int32_t ends = 0;
    for (const std::string& m : headless.messages) ends += m == "OnPlayGameEnd" ? 1 : 0;
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(headless.messages.front(), "OnPlayRoundEnd") << "the opening turn";
    // One replay request, then the controller's new game: its opening turn ends the run.
    const auto replay = std::find(headless.messages.begin(), headless.messages.end(), "OnPlayReplay(-1)");
    ASSERT_NE(replay, headless.messages.end());
    EXPECT_EQ(std::count(headless.messages.begin(), headless.messages.end(), "OnPlayReplay(-1)"), 1);
    // The controller hears the request first and starts the new game (its floor message comes before the
    // request's own log line); the new game's opening turn follows.
    ASSERT_NE(replay, headless.messages.begin());
    EXPECT_EQ(*(replay - 1), "OnFloorNumChange");
    EXPECT_EQ(std::vector<std::string>(replay + 1, headless.messages.end()), std::vector<std::string>{"OnPlayRoundEnd"})
        << "the new game's opening turn follows the request";
    EXPECT_NE(headless.board, std::vector<std::string>(10, ". . . . . . . .")) << "the new game's board has risen";

    const Run viewed = Play(true);
    EXPECT_TRUE(viewed.viewsMatched) << "every element has its view and no other view is left";
    EXPECT_EQ(viewed.messages, headless.messages);
    EXPECT_EQ(viewed.hash, headless.hash);
    EXPECT_TRUE(ViewsMatchModel()) << "the new game's board has its views and none of the old one is left";
}

}  // namespace
