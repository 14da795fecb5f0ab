#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fixtures/ChildProcess.h"

// The game binary played by its developer player (--autoplay): a SIGTERM in the middle of an eliminating turn
// saves the game with every point of that turn, and the next launch resumes it with the same score.
namespace {
namespace fs = std::filesystem;

class QuitMidTurnIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("./blockpuzzle")) GTEST_SKIP() << "blockpuzzle not built in " << fs::current_path();
        dir = fs::temp_directory_path() / ("bp-quit-turn-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs the game over its data folder; its stdout.
    std::string Run(const std::string& data, std::vector<std::string> args, int expectedExit = 0) {
        args.insert(args.end(), {"--headless", "--data-dir", (dir / data).string()});
        fs::create_directories(dir / data);
        ChildProcess child("blockpuzzle", std::move(args), dir);
        EXPECT_EQ(child.Wait(), expectedExit) << child.Stderr();
        return child.Stdout();
    }

    // The scores of the lines "autoplay: <what ...> score S" in order; what "turn" matches every turn line.
    static std::vector<int32_t> Scores(const std::string& out, const std::string& what) {
        std::vector<int32_t> scores;
        std::istringstream lines(out);
        std::string line;
        const std::string head = "autoplay: " + what + " ";
        while (std::getline(lines, line)) {
            if (line.rfind(head, 0) != 0) continue;
            const size_t at = line.rfind(" score ");
            if (at == std::string::npos) continue;
            scores.push_back(std::stoi(line.substr(at + 7)));
        }
        return scores;
    }
    static int32_t ScoreOf(const std::string& out, const std::string& what) {
        const std::vector<int32_t> scores = Scores(out, what);
        return scores.empty() ? -1 : scores.front();
    }
    static std::vector<int32_t> TurnScores(const std::string& out) { return Scores(out, "turn"); }

    fs::path dir;
};

TEST_F(QuitMidTurnIntegrationTest, SigtermDuringAnEliminationLosesNoPoints) {
    // The uninterrupted game.
    const std::string straight = Run("straight", {"--autoplay", "4242", "--frames", "2400"});
    const std::vector<int32_t> turns = TurnScores(straight);
    ASSERT_GT(turns.size(), 5u) << straight;

    // The same game, sent SIGTERM in the middle of its second eliminating turn.
    const std::string stopped = Run("stopped", {"--autoplay", "4242", "--autoplay-term", "2", "--frames", "2400"});
    const int32_t atSignal = ScoreOf(stopped, "sigterm");
    ASSERT_GE(atSignal, 0) << "the signal was sent: " << stopped;
    const std::vector<int32_t> before = TurnScores(stopped);
    ASSERT_LT(before.size(), turns.size());
    EXPECT_EQ(before, std::vector<int32_t>(turns.begin(), turns.begin() + static_cast<long>(before.size())));
    const int32_t turnEnd = turns[before.size()];
    EXPECT_LT(atSignal, turnEnd) << "the signal came before the turn had counted all its points";

    // The restart resumes the saved game with every point counted by the signal; the resumed turn counts the
    // rest (a chain the opening board makes possible), so the player's first moment to place shows the whole
    // turn's points.
    const std::string resumed = Run("stopped", {"--autoplay", "4242", "--frames", "300"});
    const int32_t atStart = ScoreOf(resumed, "start");
    EXPECT_GE(atStart, atSignal) << resumed;
    EXPECT_LE(atStart, turnEnd) << resumed;
    EXPECT_EQ(ScoreOf(resumed, "ready"), turnEnd) << resumed;
}

}  // namespace
