// The board as a player sees it at 540×960, drawn with the real templates and the generated art: every kind of
// element, a joined three-block, countdown numbers and badges, a landing preview and a lightning hint. Four
// points per cell are classified to the nearest fill colour (or the tile) and compared with the board text;
// the edge midpoints tell a joined block (fill) from neighbouring blocks (gap). The picture is written into
// the build tree for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Render.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/PlayViewDefine.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/PlayDataFactory.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/BoardFixture.h"

namespace {

using Data::Play::ElementType;
using Data::Play::ItemColor;
using Data::Play::LoadItemType;
using Engine::Color;

// The board as drawn, top row first. R B G Y colours, X blank, S snag, C cross bomb, N count block; a digit is
// a countdown; W a red element carrying a lightning (drawn on the wood tile); the three '=' are one joined red
// block; 'p' the landing preview of a blue two-block; 'l' the lightning hint's reach; '.' an empty tile.
const std::vector<std::string> kDrawn = {
    ". . . . . l . .",  //
    ". . . . l l l .",  //
    ". . . l l l l l",  //
    "p . . . l l l .",  //
    "p . . . . l . .",  //
    "R . . . . . . .",  //
    "R X S . . Y . .",  //
    "B B G C N Y G .",  //
    "W = = = Y2 B B .",  //
    "G Y Y X S B R1 G",  //
};

// What the model gets from the text (the specials are added by hand).
std::vector<std::string> ModelRows() {
    std::vector<std::string> rows;
    for (const std::string& row : kDrawn) {
        std::string out;
        for (char c : row) {
            if (c == 'p' || c == 'l' || c == '=') {
                out += '.';
            } else if (c == 'W') {
                out += 'R';
            } else {
                out += c;
            }
        }
        rows.push_back(out);
    }
    return rows;
}

std::vector<std::string> Tokens(const std::string& row) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= row.size()) {
        size_t end = row.find(' ', start);
        if (end == std::string::npos) end = row.size();
        out.push_back(row.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

Color Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

Color Over(Color below, Color above, float alpha) {
    return {below.r + (above.r - below.r) * alpha, below.g + (above.g - below.g) * alpha,
            below.b + (above.b - below.b) * alpha, 1.0f};
}

class BoardScreenshot : public BoardFixture {
protected:
    static std::string ShotPath(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return "screenshots/" + name + ".png";
    }

    // The drawn colour under a board cell's local point, averaged over 3 × 3 pixels so that the wood grain
    // and the tiles' soft edges do not decide alone.
    Color Sample(float x, float y) {
        const Engine::Vector3 world = grid->transform()->TransformPoint({x, y, 0.0f});
        const Engine::Vector2 p = camera->View().PixelPoint(world);
        Color sum{0, 0, 0, 0};
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Color c = frame.GetPixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                sum = {sum.r + c.r / 9.0f, sum.g + c.g / 9.0f, sum.b + c.b / 9.0f, 1.0f};
            }
        }
        return sum;
    }

    // The nearest class of the palette; the overlay classes take part only where an overlay is expected (a
    // faint tint over the tile is close to the darker fills).
    std::string Classify(Color c, bool overlays = false) const {
        std::string best;
        float bestDistance = std::numeric_limits<float>::max();
        for (const auto& [name, ref] : palette) {
            if (!overlays && (name == "p" || name == "l")) continue;
            const float d = (c.r - ref.r) * (c.r - ref.r) + (c.g - ref.g) * (c.g - ref.g) + (c.b - ref.b) * (c.b - ref.b);
            if (d < bestDistance) {
                bestDistance = d;
                best = name;
            }
        }
        return best;
    }

    void BuildBoard() {
        AsciiBoard::Fill(Model(), ModelRows());
        Model().GetCellAt(0, 1)->Element->SetLoadItem(LoadItemType::Lightning);
        Model().GetCellAt(2, 0)->Element->SetLoadItem(LoadItemType::Coin);
        Model().GetCellAt(1, 2)->Element->SetLoadItem(LoadItemType::Star);
        std::vector<Data::Play::ElementPtr> line;
        for (int32_t i = 0; i < 3; ++i)
            line.push_back(Data::Play::PlayDataFactory::CreateElement(ElementType::Color, i, 0, 0, ItemColor::Red));
        auto block = Data::Play::PlayDataFactory::CreateBlock(line, 900, false, Data::Play::BirthType::Use, 0,
                                                              Data::Play::GenType::Normal);
        ASSERT_TRUE(Model().FillBlock(1, 1, block).has_value());
        Board::PlayViewManager::Instance->Restore();
    }

    // A waiting blue two-block drawn under the board, whose landing preview shows in column 0.
    void BuildWaitingBlock() {
        std::vector<Data::Play::ElementPtr> pair;
        pair.push_back(Data::Play::PlayDataFactory::CreateElement(ElementType::Color, 0, 0, 0, ItemColor::Blue));
        pair.push_back(Data::Play::PlayDataFactory::CreateElement(ElementType::Color, 0, 1, 0, ItemColor::Blue));
        waiting = Data::Play::PlayDataFactory::CreateBlock(pair, 901, false, Data::Play::BirthType::Use, 0,
                                                           Data::Play::GenType::Normal);
        Engine::GameObject* obj = Engine::GameObject::Create("WaitingBlock");
        obj->transform()->SetPosition({0.0f, -6.35f, 0.0f});
        obj->transform()->SetLocalScale({0.7f, 0.7f, 1.0f});
        blockView = obj->AddComponent<Board::BlockView>();
        blockView->Data = waiting.get();
        panelCache.InitElement(obj->transform(), 2, 0, 0, 0, 0);
        for (const auto& e : waiting->Elements) {
            Board::ElementView* view = panelCache.PopElement(ElementType::Color);
            ASSERT_NE(view, nullptr);
            view->Init(e.get());
            view->SetLayer(225, "UI");
            blockView->ElementDict.Add(e.get(), view);
            blockView->ElementViews.push_back(view);
        }
    }

    std::map<std::string, Color> palette;
    Data::Play::BlockPtr waiting;
    Board::BlockView* blockView = nullptr;
    Board::ItemViewCache panelCache;
};

TEST_F(BoardScreenshot, TheBoardReadsAsItsTextAndJoinsOnlyInsideBlocks) {
    BuildBoard();
    BuildWaitingBlock();
    StepFrames(40);  // the start-up fade of the high-fill warning ends, the pools settle
    grid->ShowHint(0, 5, 0, blockView, Data::Play::Direction::Down());
    grid->ShowLightningHint(5, 7);
    Engine::Step(kFrame);
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("BoardScreenshot")));

    const Color tile = Sample(7.27f, 9.27f);  // an empty cell far from every overlay
    palette = {{".", tile},
               {"R", Hex(0xE5404B)},
               {"B", Hex(0x2F6FE4)},
               {"G", Hex(0x35B85C)},
               {"Y", Hex(0xF8C22E)},
               {"W", Hex(0xC68C50)},
               {"X", Hex(0xE6EAF0)},
               {"S", Hex(0x3B404D)},
               {"C", Over(Hex(0x8E6BE0), Hex(0x5D3FB0), 0.5f)},
               {"N", Over(Hex(0x7FA3B8), Hex(0x4F7287), 0.5f)},
               {"p", Over(tile, Hex(0x2F6FE4), 0.3f)},
               {"l", Over(tile, Hex(0xA8E6FF), 72.0f / 255.0f)}};
    // A counting-down element is its colour dimmed by the countdown.
    for (const char* token : {"Y2", "R1"}) {
        const Color base = palette[std::string(1, token[0])];
        const float level = Board::PlayViewDefine::GetNumColor(token[1] - '0').r;
        palette[token] = {base.r * level, base.g * level, base.b * level, 1.0f};
    }

    // Four points per cell.
    for (size_t row = 0; row < kDrawn.size(); ++row) {
        const int32_t y = static_cast<int32_t>(kDrawn.size() - 1 - row);
        const std::vector<std::string> tokens = Tokens(kDrawn[row]);
        ASSERT_EQ(tokens.size(), static_cast<size_t>(kGridX));
        for (int32_t x = 0; x < kGridX; ++x) {
            std::string expected = tokens[static_cast<size_t>(x)];
            if (expected == "=") expected = "R";
            for (float dx : {-0.27f, 0.27f}) {
                for (float dy : {-0.27f, 0.27f}) {
                    const bool overlay = expected == "p" || expected == "l";
                    EXPECT_EQ(Classify(Sample(static_cast<float>(x) + dx, static_cast<float>(y) + dy), overlay),
                              expected)
                        << "cell (" << x << ", " << y << ") at (" << dx << ", " << dy << ")";
                }
            }
        }
    }

    // Edge midpoints on row 1: inside the joined block (1..3) the fill runs across; between the lightning
    // element (0) and the block, and between the block and the yellow countdown (4), the tiles part.
    EXPECT_EQ(Classify(Sample(1.5f, 1.0f)), "R");
    EXPECT_EQ(Classify(Sample(2.5f, 1.0f)), "R");
    EXPECT_NE(Classify(Sample(0.5f, 1.0f)), "R");
    EXPECT_NE(Classify(Sample(0.5f, 1.0f)), "W");
    EXPECT_NE(Classify(Sample(3.5f, 1.0f)), "R");
    // Two single blue blocks side by side (row 1, columns 5 and 6) do not join.
    EXPECT_NE(Classify(Sample(5.5f, 1.0f)), "B");
    // Countdown numbers dim their element: the yellow with 2 left is darker than a free yellow.
    const Color free = Sample(5.27f, 2.27f);
    const Color counting = Sample(4.27f, 1.27f);
    EXPECT_LT(counting.r + counting.g + counting.b, 0.8f * (free.r + free.g + free.b));
}

}  // namespace

namespace {

// The stack near the top: the glow over the top rows and a warning mark above each column that reaches them.
TEST_F(BoardScreenshot, AHighStackShowsTheWarningAboveItsColumns) {
    AsciiBoard::Fill(Model(), {". . . . . . . .", ". . . G . . . .", "Y . . B . . . .", "Y . . B . . . R",
                               "B . . R . . . R", "B . . R G . . G", "G R . Y G . B G", "G R . Y B . B Y",
                               "R B G Y B R B Y", "R B G R R Y G B"});
    Board::PlayViewManager::Instance->Restore();
    StepFrames(40);
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("BoardHighFillScreenshot")));
    // Marks over columns 0 and 3 (elements in the top three rows), none over column 1.
    auto markAt = [this](int32_t x) {
        const Engine::Vector3 p = grid->GetWorldPosFromPoint(x, kGridY - 1);
        return At(p.x - 0.15f, p.y + 1.0f);  // the mark's red, left of its "!"
    };
    const Color mark = markAt(0);
    EXPECT_GT(mark.r, 0.8f);
    EXPECT_LT(mark.g, 0.5f);
    EXPECT_GT(markAt(3).r, 0.8f);
    EXPECT_LT(markAt(1).r, 0.5f);
    // The glow reddens the empty top cells.
    const Color glowing = Sample(1.27f, 9.27f);
    EXPECT_GT(glowing.r, glowing.b);
}

}  // namespace
