// The dealt panel as a player sees it at 540×960, with the real templates and art: three waiting blocks under
// the board and one in the holder, a 4-long bar among them, then a block that fits nowhere with its tips.
// Each block's drawn extent is measured from the picture and must sit centred on its slot and inside the
// slot's room and the screen. The pictures are written into the build tree for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "tests/fixtures/BlockPanelFixture.h"

namespace {

using Data::Play::ItemColor;
using Data::Play::WaitBlockType;

class BlockPanelScreenshot : public BlockPanelFixture {
protected:
    static std::string ShotPath(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return "screenshots/" + name + ".png";
    }

    struct Box {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        bool Empty() const { return minX > maxX; }
        float CenterX() const { return (minX + maxX) * 0.5f; }
        float CenterY() const { return (minY + maxY) * 0.5f; }
    };
    // The world extent of the brightly drawn pixels within a window around a world point.
    Box Drawn(Engine::Vector3 centre, float halfW, float halfH) const {
        Box b;
        const float step = 1.0f / kPixelsPerUnit;
        for (float y = centre.y - halfH; y <= centre.y + halfH; y += step) {
            for (float x = centre.x - halfW; x <= centre.x + halfW; x += step) {
                const Engine::Vector2 p = camera->View().PixelPoint({x, y, 0.0f});
                const int px = static_cast<int>(p.x);
                const int py = static_cast<int>(p.y);
                if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
                const Engine::Color c = frame.GetPixel(px, py);
                if (c.r + c.g + c.b < 1.15f) continue;  // the dark slot plate is no block
                b.minX = std::min(b.minX, x);
                b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y);
                b.maxY = std::max(b.maxY, y);
            }
        }
        return b;
    }
};

TEST_F(BlockPanelScreenshot, EachDealtBlockSitsCentredInItsSlot) {
    AsciiBoard::Fill(Model(),
                     {". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                      ". . . . . . . .", ". . . . . . . .", "Y . . . . . . .", "B B . . . G . R", "R B G . Y G R R"});
    Board::PlayViewManager::Instance->Restore();
    auto* model = Data::Play::PlayDataManager::Instance->BlockPanel.get();
    struct Dealt {
        Data::Play::BlockPtr block;
        WaitBlockType type;
    };
    const std::vector<Dealt> dealt = {
        {MakeBlock(Bar(4), ItemColor::Blue), WaitBlockType::Left},
        {MakeBlock({{0, 0}, {1, 0}, {2, 0}, {1, 1}}, ItemColor::Red), WaitBlockType::Middle},
        {MakeBlock({{0, 0}, {1, 0}, {0, 1}}, ItemColor::Green), WaitBlockType::Right},
        {MakeBlock({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, ItemColor::Yellow), WaitBlockType::Holder},
    };
    for (const Dealt& d : dealt) {
        model->AddBlockData(d.block, d.type);
        panel->AddBlockView(d.block.get());
    }
    StepFrames(40);
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("BlockPanelScreenshot")));

    for (const Dealt& d : dealt) {
        SCOPED_TRACE(static_cast<int>(d.type));
        const Engine::Vector3 slot = panel->SlotPosition(d.type);
        // The slot's room: 3 units wide, 2.3 high (the holder sits 2.3 below the other slots).
        const Box b = Drawn(slot, 1.6f, 1.1f);
        ASSERT_FALSE(b.Empty());
        EXPECT_NEAR(b.CenterX(), slot.x, 0.06f);
        EXPECT_NEAR(b.CenterY(), slot.y, 0.06f);
        // Every block here is at most 3 × 3 or rests beside the middle: 0.7 of a cell per cell, less the tiles'
        // rounded insets at the block's outer edges.
        const float w = static_cast<float>(d.block->Range.X + 1) * 0.7f;
        const float h = static_cast<float>(d.block->Range.Y + 1) * 0.7f;
        EXPECT_GT(b.maxX - b.minX, w - 0.16f);
        EXPECT_LT(b.maxX - b.minX, w + 0.02f);
        EXPECT_GT(b.maxY - b.minY, h - 0.16f);
        EXPECT_LT(b.maxY - b.minY, h + 0.02f);
        EXPECT_LT(b.maxX - b.minX, 3.0f);
        EXPECT_GT(b.minX, -5.4f);
        EXPECT_LT(b.maxX, 5.4f);
    }
    // The bar of four beside the middle block leaves a gap between them.
    const Box left = Drawn(panel->SlotPosition(WaitBlockType::Left), 1.6f, 1.1f);
    const Box middle = Drawn(panel->SlotPosition(WaitBlockType::Middle), 1.6f, 1.1f);
    EXPECT_GT(middle.minX - left.maxX, 0.3f);
}

TEST_F(BlockPanelScreenshot, ABlockThatFitsNowhereShowsATipOnEachElement) {
    FillBoard();
    Board::PlayViewManager::Instance->Restore();
    auto block = MakeBlock({{0, 0}, {1, 0}, {2, 0}, {1, 1}}, ItemColor::Green);
    Deal(block, WaitBlockType::Middle);
    StepFrames(60);
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("BlockPanelFillErrorScreenshot")));
    Board::BlockView* view = panel->MiddleBlock();
    ASSERT_EQ(view->ShowingTips().size(), 4u);
    // The tip's red shows over each element, a little above its centre.
    for (const Board::ElementView* e : view->ElementViews) {
        const Engine::Vector3 p = e->transform()->position();
        const Engine::Vector2 px = camera->View().PixelPoint({p.x - 0.08f, p.y + 0.07f, 0.0f});
        const Engine::Color c = frame.GetPixel(static_cast<int>(px.x), static_cast<int>(px.y));
        EXPECT_GT(c.r, 0.8f);
        EXPECT_LT(c.g, 0.5f);
    }
}

}  // namespace
