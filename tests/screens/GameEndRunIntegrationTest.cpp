// A whole game on the real binary, driven by a player's steps (--input) and read back from the screen dump and
// the saved state: a saved game one drop from its end is resumed from the home page, a drag ends it, the fail
// page comes up with the score, and its replay button starts a new game at once while its main-page button goes
// back to the home page, from where Play starts the next game.
//
// The game is made predictable through the save, not through the game: an in-process start-up over a fresh data
// folder deals a game, its board is replaced by eight rows of blanks (which never match) and its panel by three
// known blocks, and the store writes it as it writes any save. The only free cells are then the top two rows,
// so the short middle block lands in the lower of them and the row that rises after the drop lifts it into
// the top row, where neither of the taller blocks left in the panel fits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/store/LevelData.h"
#include "framework/store/PlayData.h"
#include "framework/store/StoreManager.h"
#include "puzzle/model/PlayToken.h"
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/ControllerFixture.h"

namespace {

namespace fs = std::filesystem;
using Data::Play::BlockToken;
using Data::Play::ElementToken;
using Data::Play::ElementType;
using Data::Play::ItemColor;
using Data::Play::WaitBlockType;

constexpr int32_t kStartScore = 25;
constexpr int32_t kBestScore = 100;

ElementToken Element(ElementType type, ItemColor colour, int32_t dx, int32_t dy) {
    ElementToken e;
    e.ElemType = type;
    e.Color = colour;
    e.PosX = dx;
    e.PosY = dy;
    return e;
}

// A waiting block of the panel: its shape row and its coloured cells (offsets from the first).
BlockToken PanelBlock(WaitBlockType slot, int32_t shape, const std::vector<ElementToken>& cells) {
    BlockToken b;
    b.ShapeId = shape;
    b.Type = slot;
    b.BirthType = Data::Play::BirthType::Use;
    b.Elems = cells;
    return b;
}

class GameEndRunIntegrationTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        if (!fs::exists("./blockpuzzle") || !fs::exists("./blockpuzzle-store"))
            GTEST_SKIP() << "blockpuzzle or blockpuzzle-store not built in " << fs::current_path();
        dir = fs::temp_directory_path() / ("bp-game-end-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        PrepareSave();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        ControllerFixture::TearDown();
    }

    // A returning player's save with the game one drop from its end, written by the game's own store.
    void PrepareSave() {
        Launch();
        Logic().StartGame(true, Logic::StartGameFrom::HomePage, 4711);
        ASSERT_TRUE(WaitReady());
        Logic().Save();
        Store::PlayData& play = *Store::StoreRoot::Inst->Play;
        Data::Play::PlayToken token;
        token.FromJson(play.PlayToken);
        ASSERT_TRUE(token.HasData);
        token.Grid.clear();
        token.SplitBlocks.clear();
        const int32_t width = Model().GridData->XSpan;
        const int32_t height = Model().GridData->YSpan;
        for (int32_t x = 0; x < width; ++x) {
            for (int32_t y = 0; y < height - 2; ++y) {
                BlockToken blank;
                blank.ShapeId = 0;
                blank.FillX = x;
                blank.FillY = y;
                blank.BirthType = Data::Play::BirthType::Use;
                blank.Elems = {Element(ElementType::Blank, ItemColor::Blank, 0, 0)};
                token.Grid.push_back(blank);
            }
        }
        // Middle: two in a row; left and right: three standing, taller than any gap a rising row can leave.
        // Mixed colours, so nothing matches.
        token.UseBlock = PanelBlock(WaitBlockType::Middle, 2,
                                    {Element(ElementType::Color, ItemColor::Red, 0, 0),
                                     Element(ElementType::Color, ItemColor::Blue, 1, 0)});
        token.PreBlock = PanelBlock(WaitBlockType::Left, 4,
                                    {Element(ElementType::Color, ItemColor::Green, 0, 0),
                                     Element(ElementType::Color, ItemColor::Red, 0, 1),
                                     Element(ElementType::Color, ItemColor::Blue, 0, 2)});
        token.NextBlock = PanelBlock(WaitBlockType::Right, 5,
                                     {Element(ElementType::Color, ItemColor::Blue, 0, 0),
                                      Element(ElementType::Color, ItemColor::Green, 0, 1),
                                      Element(ElementType::Color, ItemColor::Red, 0, 2)});
        token.HasUseBlock = token.HasPreBlock = token.HasNextBlock = true;
        token.HasHolderBlock = false;
        play.PlayToken = token.ToJson();
        Store::LevelData& level = *Store::StoreRoot::Inst->Level;
        level.CurScore = kStartScore;
        level.BestScore = kBestScore;
        level.StartBestScore = kBestScore;
        level.IsBreakRecord = false;
        ASSERT_TRUE(Store::StoreManager::Instance->Save());
        // The scene goes without a pause, which would save the dealt board over the prepared one.
        ReleaseGame();
        fs::copy(data.Path(), dir / "prepared", fs::copy_options::recursive);
    }

    // One run of the game over a fresh copy of the prepared folder: its screen dump at the last frame. The copy
    // stays as dir/NAME for the saved state.
    nlohmann::json Run(const std::string& name, int frames, const std::string& steps) {
        const fs::path folder = dir / name;
        fs::remove_all(folder);
        fs::copy(dir / "prepared", folder, fs::copy_options::recursive);
        const fs::path script = dir / (name + ".input");
        std::ofstream(script) << steps;
        const fs::path dump = dir / (name + ".json");
        ChildProcess child("blockpuzzle",
                           {"--headless", "--frames", std::to_string(frames), "--data-dir", folder.string(),
                            "--input", script.string(), "--ui-dump", dump.string()},
                           dir);
        EXPECT_EQ(child.Wait(), 0) << name << ": " << child.Stderr();
        std::ifstream in(dump);
        nlohmann::json out = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(out.is_object()) << name << ": no screen dump";
        return out.is_object() ? out : nlohmann::json::object();
    }
    // The saved state a run left, as JSON.
    nlohmann::json Saved(const std::string& name) {
        const std::string prefs = ChildProcess::ReadAll(dir / name / "prefs.json");
        // The copy the preferences name as the newer one; A when only one was written.
        const bool b = prefs.find("\"StoreStoreData\": 0") != std::string::npos;
        ChildProcess tool("blockpuzzle-store",
                          {"decode", (dir / name / "Store" / (b ? "BStoreData" : "AStoreData")).string()}, dir);
        EXPECT_EQ(tool.Wait(), 0) << tool.Stderr();
        return nlohmann::json::parse(tool.Stdout(), nullptr, false);
    }

    static const nlohmann::json* Page(const nlohmann::json& dump, const std::string& type) {
        if (!dump.contains("pages")) return nullptr;
        for (const auto& p : dump["pages"])
            if (p["type"] == type) return &p;
        return nullptr;
    }
    static bool Open(const nlohmann::json& dump, const std::string& type) {
        const nlohmann::json* p = Page(dump, type);
        return p && (*p)["opening"] == true;
    }
    // A text field of an open page ("" when the page or field is not there).
    static std::string Text(const nlohmann::json& dump, const std::string& page, const std::string& field) {
        if (!dump.contains("bindings") || !dump["bindings"].contains(page)) return "";
        for (const auto& t : dump["bindings"][page]["texts"])
            if (t["field"] == field) return t["text"];
        return "";
    }
    static const nlohmann::json* Button(const nlohmann::json& dump, const std::string& page, const std::string& field) {
        if (!dump.contains("bindings") || !dump["bindings"].contains(page)) return nullptr;
        for (const auto& b : dump["bindings"][page]["buttons"])
            if (b["field"] == field) return &b;
        return nullptr;
    }

    // The player's steps up to the end of the game: Play on the home page resumes the saved game, then the
    // middle block is dragged from its slot to the top of the board, where it lands on the blanks.
    std::string ToTheEnd() const {
        std::string s = "130 click HomePanel.PlayBtn\n";
        s += "220 down " + Point(slot) + "\n";
        for (int i = 1; i <= 10; ++i) {
            const float x = slot[0] + (drop[0] - slot[0]) * static_cast<float>(i) / 10.0f;
            const float y = slot[1] + (drop[1] - slot[1]) * static_cast<float>(i) / 10.0f;
            s += std::to_string(220 + 2 * i) + " move " + Point({x, y}) + "\n";
        }
        s += "250 up " + Point(drop) + "\n";
        return s;
    }
    static std::string Point(const std::array<float, 2>& p) {
        return std::to_string(static_cast<int>(std::lround(p[0]))) + " " +
               std::to_string(static_cast<int>(std::lround(p[1])));
    }
    // Where the drag starts and ends, from the named positions of the resumed game's screen.
    void FindDragPoints() {
        const nlohmann::json resumed = Run("resumed", 200, "130 click HomePanel.PlayBtn\n");
        ASSERT_FALSE(Open(resumed, "HomePanel"));
        ASSERT_TRUE(resumed.contains("positions")) << resumed.dump();
        const nlohmann::json& at = resumed["positions"];
        ASSERT_TRUE(at.contains("GamePlayBlockUse") && at.contains("GamePlayGridCenter")) << at.dump();
        slot = {at["GamePlayBlockUse"][0].get<float>(), at["GamePlayBlockUse"][1].get<float>()};
        // A dragged block rides 3.5 cells above the finger (half its height and the lift), so with the finger
        // half a cell above the board's centre the block is held over the line between the two free rows at
        // the top (rows 8 and 9 of ten): a cell off either way still drops it there.
        const float centreY = at["GamePlayGridCenter"][1].get<float>();
        drop = {at["GamePlayGridCenter"][0].get<float>(), centreY - 0.5f * kCellPixels};
    }

    // Headless, the window is the 1080x1920 reference screen: 100 pixels a world unit, which is a cell.
    static constexpr float kCellPixels = 100.0f;

    fs::path dir;
    std::array<float, 2> slot{};
    std::array<float, 2> drop{};
};

TEST_F(GameEndRunIntegrationTest, ADragEndsTheGameAndReplayStartsANewOneAtOnce) {
    FindDragPoints();

    const nlohmann::json over = Run("over", 800, ToTheEnd());
    ASSERT_TRUE(Open(over, "GameFail")) << over.dump();
    EXPECT_FALSE(Open(over, "GameBestFail")) << "the best score was not broken";
    const std::string score = Text(over, "GameFail", "ScoreText");
    ASSERT_FALSE(score.empty());
    EXPECT_GT(std::stoi(score), kStartScore) << "the drop's points count";
    EXPECT_EQ(Text(over, "GameFail", "BestScoreText"), std::to_string(kBestScore));
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f%%", std::stoi(score) * 100.0 / kBestScore);
    EXPECT_EQ(Text(over, "GameFail", "ProTextText"), percent) << "the count-up has reached the score";
    const nlohmann::json* reset = Button(over, "GameFail", "ResetBtnBtn");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ((*reset)["enabled"], true) << "the entry clip is over";

    const nlohmann::json replayed = Run("replayed", 1100, ToTheEnd() + "820 click GameFail.ResetBtnBtn\n");
    EXPECT_FALSE(Open(replayed, "GameFail"));
    EXPECT_FALSE(Open(replayed, "HomePanel")) << "replay goes straight into a new game";
    EXPECT_TRUE(Open(replayed, "GamePlay"));
    EXPECT_EQ(Text(replayed, "MainPanel", "ScoreTextText"), "0");
    const nlohmann::json saved = Saved("replayed");
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Level"]["CurScore"], 0);
    EXPECT_EQ(saved["Level"]["BestScore"], kBestScore);
    EXPECT_EQ(saved["Play"]["PlayToken"]["HasData"], true) << "the new game is saved at quit";
    EXPECT_EQ(saved["Game"]["GameFail"], false);
}

TEST_F(GameEndRunIntegrationTest, TheMainPageButtonGoesHomeAndPlayStartsTheNextGame) {
    FindDragPoints();

    const nlohmann::json home = Run("home", 950, ToTheEnd() + "820 click GameFail.MainPageBtnBtn\n");
    EXPECT_FALSE(Open(home, "GameFail"));
    EXPECT_TRUE(Open(home, "HomePanel"));
    EXPECT_EQ(home["isOpenHomePanel"], true);
    const nlohmann::json atHome = Saved("home");
    ASSERT_TRUE(atHome.is_object());
    EXPECT_EQ(atHome["Play"]["PlayToken"]["HasData"], false) << "the ended game is not resumed";

    const nlohmann::json again =
        Run("again", 1150, ToTheEnd() + "820 click GameFail.MainPageBtnBtn\n" + "980 click HomePanel.PlayBtn\n");
    EXPECT_FALSE(Open(again, "HomePanel"));
    EXPECT_TRUE(Open(again, "GamePlay"));
    EXPECT_EQ(Text(again, "MainPanel", "ScoreTextText"), "0");
    const nlohmann::json saved = Saved("again");
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Play"]["PlayToken"]["HasData"], true);
    EXPECT_EQ(saved["Level"]["CurScore"], 0);
}

}  // namespace
