/*
 * Runs the play data manager on the content configuration, covering seeded and scripted deals, the
 * end of a game, the cell searches of props, block splitting, saved flags and element sorting. The
 * fixture loads the configuration, sets the board values, creates the manager and starts a seeded
 * game, in that order, because each step builds on the one before. Tests then reach the manager
 * through the shared model pointer, draw boards as text rows with the top row first, and compare
 * blocks and cells as plain strings or coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/config/ConfCommon.h"
#include "framework/config/ConfGuideBlock.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/random/RandomDefine.h"
#include "framework/store/PlayData.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/GroupIdCounter.h"
#include "puzzle/model/PlayDataFactory.h"
#include "puzzle/model/PlayDataManager.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayModelTest.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using namespace Data::Play;

class PlayDataManagerTest : public PlayModelTest {
protected:
    void SetUp() override {
        PlayModelTest::SetUp();
        PlayConfig::Reset();
        // A failed load returns from SetUp here, and GoogleTest then skips the test body, so no
        // test runs with model still null.
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
        PlayDataDefine::Init(PlayCommonValues{7, 11, 2, 0});
        PlayDataManager::Create();
        model = PlayDataManager::Instance;
        NewGame(777);
    }
    void TearDown() override {
        PlayDataManager::Release();
        PlayModelTest::TearDown();
    }
    void NewGame(int32_t seed) {
        // The seed is set before the reload and the level load, so random draws made by either of
        // them already belong to the new sequence.
        Utils::RandomDefine::SetPlayRandomSeed(seed);
        model->Reload();
        model->LoadLevelConfig(Config::ConfLevelUp::Get(1));
    }
    // The board from rows, each element its own placed block.
    void Board(const std::vector<std::string>& rows) { AsciiBoard::Fill(*model->GridData, rows); }
    static BlockPtr Block(ItemColor colour, const std::vector<CellPos>& cells, int32_t shapeId = 2) {
        return BlockFromOffsets(cells, colour, {.ShapeId = shapeId});
    }
    // What a deal looks like to the player.
    static std::string Describe(const BlockData& b) {
        // Builds shape/rotation, an "a" for an alone block, then the elements in stored order.
        // Shape 2 with rotation 1 starts as "2/1:". The group id is left out, so two deals can
        // compare equal even when their blocks are numbered differently.
        std::string out = std::to_string(b.ShapeId) + "/" + std::to_string(b.InitRotateNum) + (b.IsAlone ? "a" : "") + ":";
        for (const auto& e : b.Elements) {
            out += std::to_string(static_cast<int>(e->Type)) + std::to_string(static_cast<int>(e->Color)) +
                   std::to_string(static_cast<int>(e->LoadItem)) + std::to_string(e->Round) + "@" +
                   std::to_string(e->PosX) + "," + std::to_string(e->PosY) + " ";
        }
        return out;
    }
    std::vector<std::string> Deal200(int32_t seed) {
        NewGame(seed);
        std::vector<std::string> out;
        for (int32_t i = 0; i < 200; ++i) {
            const auto pos = static_cast<BlockPos>(i % 3);
            // A board that grows and shrinks, so that generation types and lightning change.
            const int32_t height = (i / 3) % 11;
            // The height runs from 0 to 10 with three deals at each value and is back at 0 when i
            // is 33. Heights 0 to 2 ask for None and the rest for HighColor.
            BlockPtr block = model->OnlyGenerateBlock(i % 7 == 0, height < 3 ? GenType::None : GenType::HighColor, pos,
                                                      i % 3, i / 3);
            if (!block) {
                // A missing block still takes an entry, which keeps the list at 200 and lets a
                // test count the failures.
                out.push_back("none");
                continue;
            }
            out.push_back(Describe(*block));
            // The middle block stays in the panel until the next right deal clears it, so deals in
            // between, and that right one, run with the slot filled. The clearing also frees the
            // slot before another middle block is added.
            if (pos == BlockPos::Middle) model->BlockPanel->AddBlockData(block, WaitBlockType::Middle);
            if (pos == BlockPos::Right) model->BlockPanel->Reload();
        }
        return out;
    }
    Store::PlayData& Play() { return *Store::StoreRoot::Inst->Play; }

    // As a member it is built before SetUp and destroyed after TearDown, so it outlives the
    // manager.
    ScopedStoreRoot store;
    PlayDataManager* model = nullptr;
};

TEST_F(PlayDataManagerTest, ASeedDealsTheSameBlocksEveryTime) {
    const std::vector<std::string> first = Deal200(4242);
    // The second run reuses the same manager, so equality also requires NewGame to reset whatever
    // the first 200 deals changed. The run with seed 99 rules out a dealer that ignores its seed.
    const std::vector<std::string> again = Deal200(4242);
    const std::vector<std::string> other = Deal200(99);
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(std::count(first.begin(), first.end(), "none"), 0);
}

TEST_F(PlayDataManagerTest, ScriptedFirstDealsComeBeforeRandomOnes) {
    // Queues three scripted blocks, whose shapes are those of guide rows 327, 328 and 329 in that
    // order. HaveNext is false after the third, so a later deal would no longer be scripted.
    model->AddFirstNextGenerate(24);
    for (int32_t id = 327; id <= 329; ++id) {
        BlockPtr block = model->OnlyGenerateBlock(false, GenType::None, BlockPos::Left, 0, 0);
        ASSERT_TRUE(block);
        EXPECT_EQ(block->ShapeId, Config::ConfGuideBlock::Get(id)->Shape);
    }
    EXPECT_FALSE(model->Generator().HaveNext());
}

TEST_F(PlayDataManagerTest, GameEndTable) {
    // Board with only the top-left cell free: a one-cell block fits, a two-cell bar never does.
    struct Case {
        const char* name;
        bool middle, left, right, holder;
        // The left and right slots have no such flag because their blocks are built not to fit. A
        // flag for a slot that the case leaves empty has no effect.
        bool middleFits, holderFits;
        bool end;
    };
    // A block that fits keeps the game going. With one block in the three slots, an empty holder
    // also does, but with two blocks it does not. When all three slots are empty the game goes on
    // even if the held block does not fit.
    const Case cases[] = {
        {"only middle, no fit, holder empty", true, false, false, false, false, false, false},
        {"only middle and holder, neither fits", true, false, false, true, false, false, true},
        {"only middle and holder, holder fits", true, false, false, true, false, true, false},
        {"all slots empty, holder does not fit", false, false, false, true, false, false, false},
        {"two blocks that do not fit, one empty slot", true, true, false, false, false, false, true},
        {"three blocks, middle fits", true, true, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        // The cases share one manager, so blocks left in the panel by the previous case would
        // change the result of this one.
        model->Reload();
        Board({". R R R R R R", "R R R R R R R", "R R R R R R R", "R R R R R R R", "R R R R R R R", "R R R R R R R",
               "R R R R R R R", "R R R R R R R", "R R R R R R R", "R R R R R R R", "R R R R R R R"});
        auto make = [](bool fits) { return fits ? Block(ItemColor::Blue, {{0, 0}}) : Block(ItemColor::Blue, {{0, 0}, {1, 0}, {2, 0}}); };
        std::vector<std::pair<BlockData*, std::vector<CellPos>>> before;
        if (c.middle) model->BlockPanel->AddBlockData(make(c.middleFits), WaitBlockType::Middle);
        if (c.left) model->BlockPanel->AddBlockData(make(false), WaitBlockType::Left);
        if (c.right) model->BlockPanel->AddBlockData(make(false), WaitBlockType::Right);
        if (c.holder) model->BlockPanel->AddBlockData(make(c.holderFits), WaitBlockType::Holder);
        // Taken once the panel is filled and before the end check, which may turn blocks while it
        // looks for room. The pointers refer to blocks held by the panel, so nothing may remove
        // them before the comparison below.
        for (WaitBlockType t : {WaitBlockType::Middle, WaitBlockType::Left, WaitBlockType::Right, WaitBlockType::Holder}) {
            if (BlockData* b = model->BlockPanel->Get(t)) {
                std::vector<CellPos> cells;
                for (const auto& e : b->Elements) cells.push_back(e->Pos);
                before.emplace_back(b, cells);
            }
        }
        EXPECT_EQ(model->IsGameEnd(true), c.end) << c.name;
        EXPECT_EQ(model->IsGameEnd(false), c.end) << c.name;
        // Every block ends in the orientation it had.
        for (const auto& [b, cells] : before) {
            std::vector<CellPos> now;
            for (const auto& e : b->Elements) now.push_back(e->Pos);
            EXPECT_EQ(now, cells) << c.name;
            EXPECT_EQ(b->RotateDir, 0) << c.name;
        }
    }
    EXPECT_FALSE(model->IsBlockCanUse(WaitBlockType::None, false));
}

TEST_F(PlayDataManagerTest, PropSearches) {
    // The last string is y 0, so the R in row 5 is (0,5) and the X is (1,0).
    Board({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
           "R . . . . . .",   // row 5
           "B . . . . . .",
           "C . . . . . .",
           "R2 . . . . . .",
           "G . R . . . .",
           "R X R . . . ."});
    auto texts = [](const std::vector<ElementData*>& elems) {
        std::vector<std::string> out;
        for (const ElementData* e : elems) out.push_back(PosText(e->Pos));
        return out;
    };
    // The search goes down from the given cell. It lists R at (0,5) and B at (0,4), but not C at
    // (0,3).
    EXPECT_EQ(texts(model->GetDyeData({0, 5}, 3)), (std::vector<std::string>{"(0,5)", "(0,4)"}));
    EXPECT_TRUE(model->GetDyeData({0, 0}, 3).empty());
    EXPECT_TRUE(model->GetDyeData({1, 0}, 3).empty());
    // The result holds reds that do not touch each other, column by column from the bottom up. The
    // R2 cell at (0,2) is left out, and the hammer search below refuses it too.
    EXPECT_EQ(texts(model->GetElimGroupData({2, 1})), (std::vector<std::string>{"(0,0)", "(0,5)", "(2,0)", "(2,1)"}));
    EXPECT_TRUE(model->GetElimGroupData({1, 0}).empty());
    EXPECT_EQ(texts(model->GetHammerData({1, 0})), (std::vector<std::string>{"(1,0)"}));
    EXPECT_TRUE(model->GetHammerData({0, 2}).empty());
    EXPECT_TRUE(model->GetHammerData({5, 5}).empty());
    EXPECT_EQ(model->GetNextGoUpGroups(), -1);
}

TEST_F(PlayDataManagerTest, SplitGivesConsecutiveIds) {
    BlockPtr block = Block(ItemColor::Red, {{0, 0}, {1, 0}, {2, 0}}, 4);
    ASSERT_TRUE(model->GridData->FillBlock(0, 0, block));
    // Read before the split, this is the id that the first new block will take. If it is 10, the
    // cells at x 0, 1 and 2 get 10, 11 and 12.
    const int32_t next = GroupIdCounter::Peek();
    model->SplitBlockOneByOne(*block);
    for (size_t i = 0; i < 3; ++i) {
        ElementData* e = model->GridData->GetCellAt(static_cast<int32_t>(i), 0)->Element;
        ASSERT_TRUE(e->Block);
        // The test still holds the old block, so its address cannot be reused and differing
        // pointers do mean differing blocks.
        EXPECT_NE(e->Block, block.get());
        EXPECT_EQ(e->Block->GroupId, next + static_cast<int32_t>(i));
        EXPECT_EQ(e->ViewId, 0);
    }
}

TEST_F(PlayDataManagerTest, SavedFlags) {
    // Floors 28 and 29 lie on either side of the unlock, so a shift of one floor in the rule fails
    // here.
    model->UpdateForFloor(28);
    EXPECT_FALSE(model->BombStarUnlock());
    model->UpdateForFloor(29);
    EXPECT_TRUE(model->BombStarUnlock());
    const int32_t low = Config::ConfCommon::Get(0)->LowScore;
    const int32_t high = Config::ConfCommon::Get(0)->HighScore;
    // The scores are exactly the configured limits, so both limits are inclusive. The second call
    // also has to overwrite the flag that the first one set.
    model->UpdateForGameEnd(true, low);
    EXPECT_TRUE(model->IsLowScore());
    model->UpdateForGameEnd(false, high);
    EXPECT_FALSE(model->IsLowScore());
}

TEST_F(PlayDataManagerTest, SortKeepsTheOrderOfEqualKeys) {
    BlockPtr block = Block(ItemColor::Red, {{0, 1}, {1, 0}, {2, 1}, {3, 0}}, 2);
    std::vector<ElementData*> elems;
    for (const auto& e : block->Elements) elems.push_back(e.get());
    // By x the rows are 1, 0, 1, 0. Sorting downwards puts row 0 first, giving x 1, 3, 0, 2, and
    // an unstable sort could swap the cells within a row.
    PlayDataManager::SortElements(elems, Direction::Down());
    EXPECT_EQ(elems[0]->PosX, 1);
    EXPECT_EQ(elems[1]->PosX, 3);
    EXPECT_EQ(elems[2]->PosX, 0);
    EXPECT_EQ(elems[3]->PosX, 2);
}

}  // namespace
