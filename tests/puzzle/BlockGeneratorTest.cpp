/*
 * Deals blocks from a fixed seed over a real configuration and checks both the blocks and the
 * exact sequence of random draws behind them. The fixture loads the configuration, seeds the play
 * stream and then prepares the generator, and cases that change the configuration or need a
 * repeatable run go through the same steps again. A recorder notes the draws made while it is
 * alive, so a case can compare whole traces or show that scripted deals and fixed rising rows draw
 * nothing. The remaining cases cover group ids, item placement and the handling of missing rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/config/ConfGuideBlock.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/config/ConfLineUpBlock.h"
#include "framework/random/RandomDefine.h"
#include "puzzle/model/BlockGenerator.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/GroupIdCounter.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/DrawRecorder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayModelTest.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using namespace Data::Play;

// The generator receives the address of the panel and a plain pointer to the grid. Members are
// destroyed in reverse order, so declaring it last makes it go before both of them.
class BlockGeneratorTest : public PlayModelTest {
protected:
    void SetUp() override {
        PlayModelTest::SetUp();
        PlayConfig::Reset();
        config = ConfigBuilder::FromContent();
        // Level 1 with blanks and snags, so that one deal makes every kind of draw.
        config.Set("levelup", 1, "BlankWeight", 6).Set("levelup", 1, "SnagWeigth", 4);
        // The configuration has to be loaded before the level row is fetched for Init below, or
        // the generator would not see the weights set above.
        ASSERT_TRUE(config.Load());
        PlayDataDefine::Init(PlayCommonValues{7, 11, 2, 0});
        Utils::RandomDefine::SetPlayRandomSeed(20240601);
        grid = std::make_unique<GridData>(7, 11);
        generator = std::make_unique<BlockGenerator>(&panel);
        generator->Reload();
        generator->Init(Config::ConfLevelUp::Get(1), grid.get());
    }
    ConfigBuilder config;
    ScopedStoreRoot store;
    std::unique_ptr<GridData> grid;
    BlockPanelData panel;
    std::unique_ptr<BlockGenerator> generator;
};

// One line per draw, for example "RangeRandom[0,3)=1". Tag, range and result are all included, so
// two traces are equal only if the same draws came in the same order with the same outcome.
std::string Trace(const DrawRecorder& rec) {
    std::string out;
    for (const auto& d : rec.draws) {
        out += d.tag + "[" + std::to_string(d.min) + "," + std::to_string(d.max) + ")=" + std::to_string(d.result) + "\n";
    }
    return out;
}

TEST_F(BlockGeneratorTest, GoldenTraceOfOneDeal) {
    // Created after the fixture has initialised the generator, so the trace holds the draws of
    // this one deal only.
    DrawRecorder rec;
    BlockPtr block = generator->Generate(6, BlockPos::Right, false, 2, 7, GenType::None);
    ASSERT_TRUE(block);
    // Tags in the contract's order: shape, alone, blank, colours, counts, round, dye, blank kind, rotation.
    const std::string golden =
#include "data/GenerateTrace.txt"
        ;
    // The included data file supplies the initialiser of the string, so it must hold valid C++
    // string literals. Adding, removing or reordering a draw, or changing its tag or bounds,
    // alters the trace and means the data file must change with it.
    EXPECT_EQ(Trace(rec), golden);
    const std::vector<std::string> tags = rec.Tags();
    ASSERT_GE(tags.size(), 6u);
    EXPECT_EQ(tags.front(), "BlockGenerate195");
    EXPECT_EQ(tags[1], "RangeRandom");
    EXPECT_EQ(tags[2], "DifficultCurve292");
    EXPECT_EQ(tags.back(), "RandomWeight");
    // Height 6 lies between the common LowRate (3) and HighRate (7).
    EXPECT_EQ(block->GenType, GenType::Normal);
}

TEST_F(BlockGeneratorTest, ASameSeedGivesTheSameTrace) {
    std::string first;
    {
        DrawRecorder rec;
        // Varies height (0 to 8), slot and the flag together, so that the comparison covers
        // different paths through the generator. The second loop must use the same arguments.
        for (int i = 0; i < 30; ++i) generator->Generate(i % 9, static_cast<BlockPos>(i % 3), i % 2 == 0, 1, i, GenType::None);
        first = Trace(rec);
    }
    // Seeding alone is not enough: the generator carries state from deal to deal, so it is also
    // reloaded and initialised again, in the same order as in SetUp.
    Utils::RandomDefine::SetPlayRandomSeed(20240601);
    generator->Reload();
    generator->Init(Config::ConfLevelUp::Get(1), grid.get());
    DrawRecorder rec;
    for (int i = 0; i < 30; ++i) generator->Generate(i % 9, static_cast<BlockPos>(i % 3), i % 2 == 0, 1, i, GenType::None);
    EXPECT_EQ(Trace(rec), first);
}

TEST_F(BlockGeneratorTest, LeftAndLowBoardsNeverCarryLightning) {
    for (int i = 0; i < 40; ++i) {
        DrawRecorder rec;
        // Each deal isolates one condition: the low board is dealt to the right slot, and the left
        // slot is dealt at height 9. The stream is not reseeded between rounds, so the 40 rounds
        // see different draws.
        BlockPtr low = generator->Generate(1, BlockPos::Right, false, 0, 0, GenType::None);
        BlockPtr left = generator->Generate(9, BlockPos::Left, false, 0, 0, GenType::None);
        EXPECT_FALSE(low->HasLightning());
        EXPECT_FALSE(left->HasLightning());
    }
}

// The first blank weight makes blanks, the second snags: with only one of them set, every blank or snag
// dealt is of that kind.
TEST_F(BlockGeneratorTest, BlankWeightMakesBlanksAndSnagWeightMakesSnags) {
    struct Case {
        int32_t blankWeight, snagWeight;
        BlankType kind;
        ElementType type;
    };
    // With weights 1 and 0 the choice of kind is certain whatever the draw gives, so GetBlankType
    // can be checked directly.
    for (const Case& c : {Case{1, 0, BlankType::Normal, ElementType::Blank}, Case{0, 1, BlankType::Snag, ElementType::Snag}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        config.Set("levelup", 1, "BlankWeight", c.blankWeight).Set("levelup", 1, "SnagWeigth", c.snagWeight);
        ASSERT_TRUE(config.Load());
        Utils::RandomDefine::SetPlayRandomSeed(20240601);
        generator->Reload();
        // The level row is fetched again after the reload, so the generator works with the weights
        // of this case.
        generator->Init(Config::ConfLevelUp::Get(1), grid.get());
        EXPECT_EQ(generator->GetBlankType(), c.kind);
        int32_t colourless = 0;
        // Deals until a block with a blank or snag turns up, at most 300 times. Each such element
        // in that block is checked.
        for (int i = 0; i < 300 && colourless == 0; ++i) {
            BlockPtr block = generator->Generate(i % 9, static_cast<BlockPos>(i % 3), i % 2 == 0, 1, i, GenType::None);
            ASSERT_TRUE(block);
            for (const ElementPtr& e : block->Elements) {
                if (!e->IsBlank() && !e->IsSnag()) continue;
                ++colourless;
                EXPECT_EQ(e->Type, c.type);
            }
        }
        // Without this the case would pass even if no blank or snag had appeared and nothing had
        // been compared.
        EXPECT_GT(colourless, 0) << "no blank or snag was dealt";
    }
}

TEST_F(BlockGeneratorTest, GroupIdsWrapBeforeTheLargestInt) {
    // The counter lives outside the generator. 2147483646 is still handed out, the next id would
    // be 2147483647, and the counter goes back to 0 instead.
    GroupIdCounter::Set(2147483646);
    EXPECT_EQ(generator->GetGroupId(), 2147483646);
    EXPECT_EQ(generator->GetGroupId(), 0);
    EXPECT_EQ(generator->GetGroupId(), 1);
}

TEST_F(BlockGeneratorTest, FirstDealsQueue) {
    struct Case {
        int32_t round;
        int32_t first;
        size_t count;
    };
    // The full queue runs from 303 to 329, 27 ids in groups of three. The round is rounded down to
    // a whole group: 26 skips 24 ids and starts at 327 with 3 left, 3 starts at 306, and 27 leaves
    // nothing. Rounds below 3, negative ones included, start at the beginning.
    const Case cases[] = {{0, 303, 27}, {-4, 303, 27}, {1, 303, 27}, {2, 303, 27}, {3, 306, 24},
                          {26, 327, 3}, {27, 0, 0},    {100, 0, 0}};
    for (const Case& c : cases) {
        generator->Reload();
        generator->AddFirstNextGenerate(c.round);
        const auto& queue = generator->NextBlocks();
        ASSERT_EQ(queue.size(), c.count) << c.round;
        // An empty queue has no front or back to read.
        if (c.count) {
            EXPECT_EQ(queue.front(), c.first);
            EXPECT_EQ(queue.back(), 329);
        }
    }
    // Scripted deals make no draw.
    generator->Reload();
    generator->AddFirstNextGenerate(0);
    // Any draw in the scripted deals would advance the play stream and change every random deal
    // that follows.
    DrawRecorder rec;
    while (generator->HaveNext()) ASSERT_TRUE(generator->GenerateForQueue(0));
    EXPECT_TRUE(rec.draws.empty());
}

TEST_F(BlockGeneratorTest, RisingRowExample) {
    config.SetRow("lineupblock", {{"ID", 990},
                                  {"BlockGroup", {1, 1, -1, 2, 2, 2, 3}},
                                  {"ColorGroup", {1, 2, 0, 3, 3, 1, 4}},
                                  {"TypeGroup", {0, 0, 0, 0, 0, 0, 0}}});
    config.SetRow("lineupblock", {{"ID", 991},
                                  {"BlockGroup", {-1, -1, -1, -1, -1, -1, -1}},
                                  {"ColorGroup", {0, 0, 0, 0, 0, 0, 0}},
                                  {"TypeGroup", {0, 0, 0, 0, 0, 0, 0}}});
    config.SetRow("lineupblock", {{"ID", 992},
                                  {"BlockGroup", {1, 1, 1, 1, 2, 2, 2}},
                                  {"ColorGroup", {1, 1, 1, 1, 2, 2, 2}},
                                  {"TypeGroup", {1, 0, 0, 0, 0, 1, 2}}});
    ASSERT_TRUE(config.Load());
    DrawRecorder rec;
    const auto& row = generator->GenerateForLineUp(Config::ConfLineUpBlock::Get(990), LoadItemType::None, 3);
    ASSERT_EQ(row.size(), 3u);
    // Equal group numbers form one block and -1 leaves a gap: columns 0-1, 3-5 and 6 give blocks
    // at x 0, 3 and 6 with 2, 3 and 1 elements. Inside a block PosX starts again from 0.
    const std::vector<std::pair<int32_t, size_t>> expected{{0, 2}, {3, 3}, {6, 1}};
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->GridPos.X, expected[i].first);
        ASSERT_EQ(row[i]->Elements.size(), expected[i].second);
        for (size_t e = 0; e < row[i]->Elements.size(); ++e) {
            EXPECT_EQ(row[i]->Elements[e]->PosX, static_cast<int32_t>(e));
            EXPECT_EQ(row[i]->Elements[e]->PosY, 0);
        }
        EXPECT_EQ(row[i]->Birth, BirthType::GoUp);
        EXPECT_EQ(row[i]->ShapeId, 990);
    }
    EXPECT_EQ(generator->GoUpLineId(), 990);
    // A row with only gaps gives no blocks, yet it still becomes the current line id.
    EXPECT_TRUE(generator->GenerateForLineUp(Config::ConfLineUpBlock::Get(991), LoadItemType::None, 3).empty());
    EXPECT_EQ(generator->GoUpLineId(), 991);
    EXPECT_TRUE(rec.draws.empty());

    // Two lightning places: with Lightning both carry it and the cool-down ends at 1; without, it rises by 2.
    generator->SetLightningCD(5);
    const auto& lit = generator->GenerateForLineUp(Config::ConfLineUpBlock::Get(992), LoadItemType::Lightning, 3);
    ASSERT_EQ(lit.size(), 2u);
    // The types 1, 0, 0, 0, 0, 1, 2 put lightning in columns 0 and 5 and a coin in column 6. The
    // second block starts at column 4, so these are its elements 1 and 2.
    EXPECT_TRUE(lit[0]->Elements[0]->HasLightning());
    EXPECT_TRUE(lit[1]->Elements[1]->HasLightning());
    EXPECT_TRUE(lit[1]->Elements[2]->HasCoin());
    EXPECT_EQ(generator->LightningCD(), 1);
    const auto& dark = generator->GenerateForLineUp(Config::ConfLineUpBlock::Get(992), LoadItemType::None, 3);
    EXPECT_FALSE(dark[0]->Elements[0]->HasLightning());
    EXPECT_EQ(generator->LightningCD(), 3);
}

TEST_F(BlockGeneratorTest, LevelRisingRowsComeGroupByGroup) {
    DrawRecorder rec;
    const Config::ConfLevelUp* level = Config::ConfLevelUp::Get(1);
    std::vector<int32_t> ids;
    for (int i = 0; i < 8; ++i) {
        generator->GenerateForLineUp(level, LoadItemType::None, 0);
        ids.push_back(generator->GoUpLineId());
    }
    // A new group is drawn only after the last row of the one in progress.
    int32_t groupDraws = 0;
    for (const auto& d : rec.draws) groupDraws += d.tag == "GetLineUpGroup";
    // The first row has to draw a group, so there is at least one draw. Fewer than 8 draws for 8
    // rows means that some group supplied more than one row.
    EXPECT_GE(groupDraws, 1);
    EXPECT_LT(groupDraws, 8);
}

TEST_F(BlockGeneratorTest, CustomBlockAndMissingRow) {
    LogCapture log;
    // A null row is logged and gives a null block, so callers have to check the result before
    // using it.
    EXPECT_EQ(generator->GenerateForCustom(nullptr, 0), nullptr);
    EXPECT_TRUE(log.Contains("[BlockGenerator] Custom config is null"));
    const Config::ConfGuideBlock* row = Config::ConfGuideBlock::Get(303);
    ASSERT_TRUE(row);
    BlockPtr block = generator->GenerateForCustom(row, 4);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->ShapeId, row->Shape);
    // The length of the row's colour list fixes the number of elements, and colour i belongs to
    // element i.
    EXPECT_EQ(block->Elements.size(), row->Color.size());
    for (size_t i = 0; i < row->Color.size(); ++i) {
        EXPECT_EQ(static_cast<int32_t>(block->Elements[i]->Color), row->Color[i]);
    }
}

}  // namespace
