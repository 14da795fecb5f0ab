#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "control/data/CommonDataManager.h"
#include "framework/message/Messager.h"
#include "tests/fixtures/ControllerFixture.h"

using Logic::StartGameFrom;

namespace {

// The board and score at the moment the turn engine finds the game over (before the board is cleared).
struct GameEndWatch {
    std::string state;
    GameEndWatch() { Message::Messager::Add<Message::MessageCmd::OnPlayGameEnd>(this, &GameEndWatch::On); }
    ~GameEndWatch() { Message::Messager::Remove<Message::MessageCmd::OnPlayGameEnd>(this, &GameEndWatch::On); }
    void On();
};

class ControllerIntegrationTest : public ControllerFixture {
protected:
    struct Run {
        std::string atGameOver;
        int32_t gamesFailed = 0;
        int32_t restartSeed = 0;
        std::string afterRestart;
        int32_t placedFirst = 0;
    };

    // A seeded game played to game over by the lowest-drop player, a restart through GameReplay (from the game
    // over page), then ten placements of the new game. restartSeed, when given, replaces the clock seed of the
    // restart the way record playback does, so that two runs can be compared whatever the clock said.
    Run PlaySeededGame(int32_t seed, std::optional<int32_t> restartSeed) {
        Run run;
        Launch();
        Logic().TimerStart();
        Logic().StartGame(false, StartGameFrom::HomePage, seed);
        GameEndWatch watch;
        run.placedFirst = PlayPlacements(500);
        EXPECT_TRUE(Play().IsGameEnd) << "the game ends within 500 placements";
        EXPECT_TRUE(Game().GameFail());
        EXPECT_FALSE(Play().IsRunning) << "the game-over sequence has run to its end";
        EXPECT_FALSE(Logic().IsTimerRunning()) << "game over pauses the play timer";
        run.atGameOver = watch.state + "\nafter the clear: " + State();
        run.gamesFailed = Store::StoreRoot::Inst->Common->ShowGameFailCount;

        Logic().GameReplay(StartGameFrom::GameFailPage);
        for (int i = 0; i < 600 && Play().IsGameEnd; ++i) StepFrames(1);
        EXPECT_FALSE(Play().IsGameEnd) << "the restart started a new game";
        EXPECT_FALSE(Game().GameFail());
        EXPECT_EQ(Level().CurScore(), 0);
        EXPECT_TRUE(Logic().IsTimerRunning());
        run.restartSeed = StoredStartSeed();
        if (restartSeed && *restartSeed != run.restartSeed) {
            Play().Reload();
            Logic().OnPlayReplay(*restartSeed);
            run.restartSeed = StoredStartSeed();
        }
        EXPECT_EQ(PlayPlacements(10), 10);
        run.afterRestart = State();
        ReleaseGame();
        return run;
    }
};

void GameEndWatch::On() { state = ControllerFixtureState(); }

TEST_F(ControllerIntegrationTest, ASeededGameToGameOverAndItsRestartRepeatExactly) {
    const Run first = PlaySeededGame(20261226, std::nullopt);
    EXPECT_GT(first.placedFirst, 5);
    EXPECT_EQ(first.gamesFailed, 1);
    EXPECT_NE(first.restartSeed, 20261226);

    TempDataDir second;
    const Run again = PlaySeededGame(20261226, first.restartSeed);
    EXPECT_EQ(again.placedFirst, first.placedFirst);
    EXPECT_EQ(std::hash<std::string>{}(again.atGameOver), std::hash<std::string>{}(first.atGameOver))
        << again.atGameOver << "\nvs\n"
        << first.atGameOver;
    EXPECT_EQ(again.restartSeed, first.restartSeed);
    EXPECT_EQ(std::hash<std::string>{}(again.afterRestart), std::hash<std::string>{}(first.afterRestart))
        << again.afterRestart << "\nvs\n"
        << first.afterRestart;
}

}  // namespace
