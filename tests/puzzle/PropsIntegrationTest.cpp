/*
 * Plays one scripted game twice, first without and then with the board views, and compares
 * everything recorded. Play builds a world, opens the same game, fires a lightning, uses the
 * hammer, dye and group removal, then places a few more blocks. EndTurn runs each turn out and
 * appends its board and score to a Run, while OnScore collects score changes in scoreMessages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "framework/message/Messager.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

using namespace Data::Play;

// A scripted game that uses each prop once and fires a lightning chain: the same boards, scores and messages
// with and without the board on screen.
class PropsIntegrationTest : public TurnFixture {
protected:
    // Entry i of boards and scores belongs to the same turn. A complete script gives five entries
    // plus one for each closing placement, so five to eight.
    struct Run {
        std::vector<std::vector<std::string>> boards;
        std::vector<int32_t> scores;
        std::vector<std::string> messages;
        bool viewsMatched = true;
    };

    void OnScore(int32_t from, int32_t to) { scoreMessages.push_back(std::to_string(from) + ">" + std::to_string(to)); }

    // Without views the answer is true. Otherwise both tests are needed: 10 elements with 11 views
    // fail on the count, and 10 views of which one is stale fail on the lookup.
    bool ViewsMatchModel() const {
        Board::PlayViewManager* views = Board::PlayViewManager::Instance;
        if (!views) return true;
        const auto elems = world->Grid().GetElements([](ElementData*) { return true; });
        if (views->GridView->ElementViewCount() != elems.size()) return false;
        for (ElementData* e : elems)
            if (!views->GridView->GetElement(e)) return false;
        return true;
    }

    void EndTurn(Run& run) {
        W().RunTurn();
        W().Step(30);
        run.boards.push_back(W().Board());
        run.scores.push_back(Data::Level::LevelDataManager::Instance->CurScore());
        run.viewsMatched = run.viewsMatched && ViewsMatchModel();
    }

    Run Play(bool withView) {
        // The old world is destroyed before the next is constructed, so the two never exist
        // together.
        world.reset();
        world = std::make_unique<TurnWorld>(std::function<void(ConfigBuilder&)>{}, withView);
        scoreMessages.clear();
        Message::Messager::Add<Message::MessageCmd::OnNewScoreChange>(this, &PropsIntegrationTest::OnScore);
        Run run;
        W().OpenGame(99, 0);
        EndTurn(run);
        // A lightning on the opening board's first colour element, flagged so that it fires in the next turn.
        const auto colours = W().Grid().GetElements([](ElementData* e) { return e->IsColor(); });
        EXPECT_FALSE(colours.empty());
        if (colours.empty()) return run;
        ElementData* lightning = colours.front();
        lightning->SetLoadItem(LoadItemType::Lightning);
        lightning->SetLightningFlag(true);
        // The element was on the board before its load item changed, so its view is removed and
        // added again.
        if (withView) {
            auto* grid = Board::PlayViewManager::Instance->GridView;
            grid->RemoveElement(lightning);
            grid->AddElement(lightning);
        }
        EXPECT_TRUE(W().PlaceBest());
        EndTurn(run);

        // Scans columns from the left and each from y = 1 upwards, so row 0 is never picked.
        // IsSelectForProps comes first because the later conditions dereference the cell's
        // Element. {-1, -1} means no cell qualified.
        auto firstElement = [this]() -> CellPos {
            for (int32_t x = 0; x < W().Grid().XSpan; ++x)
                for (int32_t y = 1; y < W().Grid().YSpan; ++y)
                    if (W().Play().IsSelectForProps({x, y}) && W().Grid().GetCellAt(x, y)->Element->IsColor() &&
                        W().Grid().GetCellAt(x, y)->Element->Round == 0)
                        return {x, y};
            return {-1, -1};
        };
        CellPos pos = firstElement();
        EXPECT_TRUE(W().Play().FindForHammer(pos));
        W().Play().UseHammer();
        EndTurn(run);
        pos = firstElement();
        EXPECT_TRUE(W().Play().FindForDye(pos, 2));
        W().Play().UseDye(pos);
        EndTurn(run);
        pos = firstElement();
        EXPECT_TRUE(W().Play().FindForElimGroup(pos));
        // UseElimGroup takes no position, so the chosen cell has to be stored here before the
        // call.
        Data::Props::PropsDataManager::Instance->SelectPos = pos;
        W().Play().UseElimGroup();
        EndTurn(run);
        for (int32_t i = 0; i < 3 && W().PlaceBest(); ++i) EndTurn(run);
        run.messages = W().MessageNames();
        run.messages.insert(run.messages.end(), scoreMessages.begin(), scoreMessages.end());
        Message::Messager::Remove<Message::MessageCmd::OnNewScoreChange>(this, &PropsIntegrationTest::OnScore);
        return run;
    }

    std::vector<std::string> scoreMessages;
};

TEST_F(PropsIntegrationTest, EachPropOnceAndALightningGiveTheSameGameWithAndWithoutThePlayView) {
    const Run headless = Play(false);
    ASSERT_FALSE(headless.scores.empty());
    // Must be read before the second Play, which clears scoreMessages.
    EXPECT_FALSE(scoreMessages.empty()) << "the lightning fired";
    EXPECT_LT(headless.scores.front(), headless.scores.back());
    const Run viewed = Play(true);
    EXPECT_TRUE(viewed.viewsMatched);
    EXPECT_EQ(viewed.boards, headless.boards);
    EXPECT_EQ(viewed.scores, headless.scores);
    EXPECT_EQ(viewed.messages, headless.messages);
}

}  // namespace
