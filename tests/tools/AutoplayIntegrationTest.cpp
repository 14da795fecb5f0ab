// The autoplay tool as a developer runs it: whole games through the real start-up, compared line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/TempDataDir.h"

namespace {

namespace fs = std::filesystem;

// Starts the built program as a child process in a folder chosen by name and judges it by exit
// code, standard output and standard error alone. Run gathers these, and Games, Field and Hashes
// cut the output into comparable pieces, so the tests depend on the exact key=value form of the
// printed lines. When the program is not found in the working directory, each test is skipped.
class AutoplayIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("./blockpuzzle-autoplay")) GTEST_SKIP() << "blockpuzzle-autoplay not built in " << fs::current_path();
    }

    struct Result {
        int code = -1;
        std::string out;
        std::string err;
    };

    // Each name gets its own folder and data directory, so runs with different names share no
    // saved state there. args is taken by value because the --data-dir pair is appended to it.
    Result Run(const std::string& name, std::vector<std::string> args) {
        const fs::path dir = fs::path(data.Path()) / name;
        fs::create_directories(dir);
        args.insert(args.end(), {"--data-dir", (dir / "data").string()});
        ChildProcess child("blockpuzzle-autoplay", std::move(args), dir);
        Result r;
        // The output is read only after the child has ended, so both texts are complete.
        r.code = child.Wait();
        r.out = child.Stdout();
        r.err = child.Stderr();
        return r;
    }

    // The "game=" lines, optionally without their frames field.
    static std::vector<std::string> Games(const std::string& out, bool withFrames = true) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("game=", 0) != 0) continue;
            if (!withFrames) {
                const size_t at = line.find(" frames=");
                // Erases from the space before frames up to the next space: game=0 frames=900
                // end=over becomes game=0 end=over. If the field comes last, find gives npos and
                // erase stops at the end of the line.
                if (at != std::string::npos) line.erase(at, line.find(' ', at + 1) - at);
            }
            lines.push_back(line);
        }
        return lines;
    }
    // The value of key= in the line ("" when absent).
    static std::string Field(const std::string& line, const std::string& key) {
        // The key must follow a space or open the line, so a longer key that ends in the same
        // letters does not match. In game=0 seed=41 the key seed is found at 7, the value starts
        // at 12, and 41 is returned.
        const size_t at = line.find(" " + key + "=") != std::string::npos ? line.find(" " + key + "=") + 1
                          : line.rfind(key + "=", 0) == 0                  ? 0
                                                                           : std::string::npos;
        if (at == std::string::npos) return "";
        const size_t from = at + key.size() + 1;
        return line.substr(from, line.find_first_of(" \n", from) - from);
    }
    static std::vector<std::string> Hashes(const std::vector<std::string>& games) {
        std::vector<std::string> out;
        // Keeps the text from hash= to the end of the line. The line must hold that key, since
        // substr throws when given npos.
        for (const std::string& g : games) out.push_back(g.substr(g.find("hash=")));
        return out;
    }

    TempDataDir data;
    // The seed's value must stay at index 1, where the first test replaces it.
    const std::vector<std::string> three = {"--seed", "41", "--games", "3", "--turn-limit", "60", "--quiet"};
};

TEST_F(AutoplayIntegrationTest, TheSameSeedsGiveTheSameGamesOnEveryRunViewAndPace) {
    const Result first = Run("first", three);
    ASSERT_EQ(first.code, 0) << first.err;
    const std::vector<std::string> games = Games(first.out);
    ASSERT_EQ(games.size(), 3u) << first.out;
    for (size_t i = 0; i < games.size(); ++i) {
        const std::string& g = games[i];
        EXPECT_EQ(Field(g, "game"), std::to_string(i)) << g;
        EXPECT_EQ(Field(g, "seed"), std::to_string(41 + i)) << g;
        for (const char* key : {"rounds", "score", "level", "floor", "frames"}) {
            const std::string v = Field(g, key);
            EXPECT_TRUE(!v.empty() && v.find_first_not_of("0123456789") == std::string::npos) << key << " in " << g;
        }
        EXPECT_TRUE(Field(g, "end") == "over" || Field(g, "end") == "limit") << g;
        const std::string hash = Field(g, "hash");
        EXPECT_EQ(hash.size(), 16u) << g;
        EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos) << g;
        EXPECT_LE(std::stoi(Field(g, "rounds")), 60) << g;
    }
    EXPECT_NE(first.out.find("summary games=3 "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("placements_per_second="), std::string::npos) << first.out;

    const Result again = Run("again", three);
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(Games(again.out), games);

    std::vector<std::string> args = three;
    args.push_back("--views");
    const Result views = Run("views", args);
    ASSERT_EQ(views.code, 0) << views.err;
    // With views a game may take a different number of frames, so that field is left out; all else
    // must match.
    EXPECT_EQ(Games(views.out, false), Games(first.out, false));

    args = three;
    args.insert(args.end(), {"--dt", "0.05"});
    const Result coarse = Run("coarse", args);
    ASSERT_EQ(coarse.code, 0) << coarse.err;
    EXPECT_EQ(Games(coarse.out, false), Games(first.out, false));
    // A coarser frame plays the same turns in fewer frames: the pace changed, the game did not.
    EXPECT_NE(Games(coarse.out), games);

    args = three;
    // Seeds 141 to 143 do not overlap 41 to 43, so no hash may turn up in both runs.
    args[1] = "141";
    const Result other = Run("other", args);
    ASSERT_EQ(other.code, 0) << other.err;
    const std::vector<std::string> otherHashes = Hashes(Games(other.out));
    ASSERT_EQ(otherHashes.size(), 3u);
    for (const std::string& h : Hashes(games)) {
        EXPECT_EQ(std::count(otherHashes.begin(), otherHashes.end(), h), 0) << h;
    }
}

TEST_F(AutoplayIntegrationTest, ADragGamePlacesEveryBlockThroughThePointer) {
    const Result direct = Run("direct", {"--seed", "7", "--turn-limit", "12", "--quiet"});
    const Result dragged = Run("dragged", {"--seed", "7", "--turn-limit", "12", "--views", "--drag", "--quiet"});
    ASSERT_EQ(direct.code, 0) << direct.err;
    ASSERT_EQ(dragged.code, 0) << dragged.err;
    const std::vector<std::string> games = Games(dragged.out, false);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games, Games(direct.out, false));
    const size_t speed = dragged.out.find("speed ");
    ASSERT_NE(speed, std::string::npos) << dragged.out;
    // Runs on to the end of the output; Field ends a value at a space or a newline, so the last
    // value on the speed line is still cut correctly.
    const std::string line = dragged.out.substr(speed);
    EXPECT_GT(std::stoi(Field(line, "placements")), 0) << line;
    EXPECT_EQ(Field(line, "drags"), Field(line, "placements")) << "every placement was a drag: " << line;
    EXPECT_EQ(Field(line, "drag_misses"), "0") << line;
}

TEST_F(AutoplayIntegrationTest, ATurnThatNeverEndsExitsWithOneAndShowsWhatWaits) {
    const Result r = Run("stuck", {"--seed", "3", "--stuck-after", "2", "--quiet"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("a turn did not end within 20000 frames"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("round state:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("NeverEndingCmd"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("summary"), std::string::npos) << r.out;
}

TEST_F(AutoplayIntegrationTest, ABadOptionExitsWithTwo) {
    // Run appends --data-dir, so the lone --turn-limit is followed by a word that is no number.
    // --drag is refused on its own; the drag test passes it together with --views.
    const std::vector<std::vector<std::string>> cases = {
        {"--games", "0"}, {"--seed", "-1"}, {"--dt", "0"}, {"--dt", "abc"}, {"--turn-limit"}, {"--drag"}, {"--fast"},
    };
    for (const auto& args : cases) {
        const Result r = Run("bad", args);
        EXPECT_EQ(r.code, 2) << args.front();
        EXPECT_NE(r.err.find("usage: blockpuzzle-autoplay"), std::string::npos) << args.front();
    }
}

}  // namespace
