/*
 * Drives the trial, weight and colour-choice classes with a fixed random seed and compares their
 * results with the draws that were actually made. A DrawRecorder stands just before the calls
 * under test and lists each draw's tag, bounds and result, so most expectations are worked out
 * from the recorded result instead of from one hard-coded random sequence. The first fixture sets
 * the seed; the second builds on it by loading the configuration and wiring a grid and a panel to
 * the curve. Tests on the curve call Bind with a level first, because the level row and the grid
 * reach the curve there. Random outcomes are repeated in loops so that more than one branch gets a
 * chance to show.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/config/ConfLevelUp.h"
#include "framework/random/RandomDefine.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/DiffBlockInfo.h"
#include "puzzle/model/DifficultCurve.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataFactory.h"
#include "puzzle/model/RangeRandom.h"
#include "puzzle/model/WeightRandom.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/DrawRecorder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayModelTest.h"

namespace {
using namespace Data::Play;

class ColourChoiceTest : public PlayModelTest {
protected:
    void SetUp() override {
        PlayModelTest::SetUp();
        // The seed is set anew for each test, after the base set-up, so a test's draws do not
        // depend on how many draws earlier tests made.
        Utils::RandomDefine::SetPlayRandomSeed(12345);
    }
};

struct Range {
    int32_t min;
    int32_t max;
};

// Ranges of successive trials that all miss (a threshold no draw reaches).
TEST_F(ColourChoiceTest, RangeTrialWidensAfterEveryMiss) {
    struct Case {
        int32_t min, max, shoot;
        std::vector<Range> ranges;  // the draw range [min, max) of trials 1, 2, 3
    };
    // The upper end of a draw is exclusive and starts at max + 1: bounds 0 and 10 draw from [0,
    // 11). In the second row threshold 12 is out of reach for [0, 11) and [1, 12), while the third
    // trial, [2, 13), can draw 12. In the last row the three trials can draw just 5, 6 and 7, so
    // the third must hit.
    const Case cases[] = {
        {0, 10, 2, {{0, 11}, {1, 11}, {2, 11}}},      // the minimum stops at the threshold
        {0, 10, 12, {{0, 11}, {1, 12}, {2, 13}}},     // both ends widen until they reach it
        {5, 5, 7, {{5, 6}, {6, 7}, {7, 8}}},          // and then every draw succeeds
    };
    for (const Case& c : cases) {
        RangeRandom trial;
        trial.SetValue(c.min, c.max, c.shoot);
        DrawRecorder rec;
        for (size_t i = 0; i < c.ranges.size(); ++i) {
            // Force a miss by checking the draw against the threshold only after the fact.
            const bool luck = trial.IsLuck(0, 0);
            ASSERT_EQ(rec.draws.size(), i + 1);
            EXPECT_EQ(rec.draws[i].tag, "RangeRandom");
            EXPECT_EQ(rec.draws[i].min, c.ranges[i].min) << c.shoot << " trial " << i;
            EXPECT_EQ(rec.draws[i].max, c.ranges[i].max) << c.shoot << " trial " << i;
            EXPECT_EQ(luck, rec.draws[i].result >= c.shoot);
            // A hit puts the running bounds back to the configured ones, so the remaining expected
            // ranges, which assume a row of misses, no longer apply and the loop stops.
            if (luck) {
                EXPECT_EQ(trial.CurMin(), c.min);
                EXPECT_EQ(trial.CurMax(), c.max);
                break;
            }
        }
    }
}

TEST_F(ColourChoiceTest, RangeTrialFromConfiguredBoundsAndBackAfterSuccess) {
    RangeRandom trial;
    trial.SetValue(0, 100, 95);
    DrawRecorder rec;
    bool luck = false;
    int32_t trials = 0;
    // A hit is certain by trial 96: after 95 misses the minimum is 95 and the range [95, 101)
    // holds no losing value. The limit of 200 makes a broken widening rule fail at the assertion
    // below instead of looping without end.
    while (!luck && trials < 200) {
        luck = trial.IsLuck(0, 0);
        ++trials;
    }
    ASSERT_TRUE(luck);
    // The minimum rises by one per miss, the maximum is already above the threshold and stays.
    for (int32_t i = 0; i < trials; ++i) {
        EXPECT_EQ(rec.draws[static_cast<size_t>(i)].min, i);
        EXPECT_EQ(rec.draws[static_cast<size_t>(i)].max, 101);
    }
    EXPECT_EQ(trial.CurMin(), 0);
    EXPECT_EQ(trial.CurMax(), 100);
}

TEST_F(ColourChoiceTest, RangeTrialWithEmptyRangeSucceedsWithoutDraw) {
    RangeRandom trial;
    trial.SetValue(0, 10, 10000);
    trial.IsLuck(0, 0);  // a miss: (1, 11)
    DrawRecorder rec;
    // With 20 as the first argument the trial must count as a hit without drawing, and it must
    // reset the bounds (1, 11) to 0 and 10 just as a drawn hit does.
    EXPECT_TRUE(trial.IsLuck(20, 0));
    EXPECT_TRUE(rec.draws.empty());
    EXPECT_EQ(trial.CurMin(), 0);
    EXPECT_EQ(trial.CurMax(), 10);
}

TEST_F(ColourChoiceTest, RangeTrialRescalesAtNewBounds) {
    struct Case {
        int32_t oldMin, oldMax, misses, newMin, newMax;
        int32_t curMin, curMax;
    };
    // New bounds keep the progress made by earlier misses: each running bound is multiplied by its
    // new configured value and divided by the old one, in integers. 103*50/100 is 51.5 and becomes
    // 51; for the second row 3*4/2 is 6 and 11*22/10 is 24.2, cut to 24. An old bound of 0 would
    // divide by zero, so it gives 0 instead.
    const Case cases[] = {
        {0, 100, 3, 0, 50, 0, 51},   // (3, 103): min 3*0/0 -> 0, max 103*50/100
        {2, 10, 1, 4, 22, 6, 24},    // (3, 11) -> (6, 24)
        {4, 0, 0, 8, 5, 8, 0},       // old max 0 gives 0
    };
    for (const Case& c : cases) {
        RangeRandom trial;
        // A threshold of 10000 cannot be reached within these few trials, so each IsLuck call
        // below is a sure miss that moves both bounds by one.
        trial.SetValue(c.oldMin, c.oldMax, 10000);
        for (int32_t i = 0; i < c.misses; ++i) trial.IsLuck(0, 0);
        trial.SetValue(c.newMin, c.newMax, 10000);
        EXPECT_EQ(trial.CurMin(), c.curMin) << c.oldMin << "," << c.oldMax;
        EXPECT_EQ(trial.CurMax(), c.curMax) << c.oldMin << "," << c.oldMax;
    }
    RangeRandom cleared;
    cleared.SetValue(0, 10, 10000);
    cleared.IsLuck(0, 0);
    // Clear drops the running bounds, so the next SetValue takes 0 and 40 as they are. Without it
    // the maximum left by the miss, 11, would be rescaled to 11*40/10 = 44.
    cleared.Clear();
    cleared.SetValue(0, 40, 10000);
    EXPECT_EQ(cleared.CurMin(), 0);
    EXPECT_EQ(cleared.CurMax(), 40);
}

TEST_F(ColourChoiceTest, WeightedIndexTable) {
    struct Case {
        std::vector<int32_t> weights;
    };
    // The all-zero row has a total of 0, so no running sum can pass the draw and index 0 is the
    // fallback. One draw is still expected there, which keeps the number of draws per call
    // constant.
    const Case cases[] = {{{0, 0, 0, 0}}, {{1, 0, 3, 0}}, {{5, 5, 0, 0}}, {{0, 0, 0, 7}}};
    for (const Case& c : cases) {
        WeightRandom weights;
        weights.SetValue(c.weights);
        for (int32_t n = 0; n < 20; ++n) {
            DrawRecorder rec;
            const int32_t index = weights.LuckIndex();
            ASSERT_EQ(rec.draws.size(), 1u);
            EXPECT_EQ(rec.draws[0].tag, "WeightRandom");
            EXPECT_EQ(rec.draws[0].max, weights.Total());
            // The chosen index is the first whose running sum is greater than the draw. For {1, 0,
            // 3, 0} the sums are 1, 1, 4, 4: draw 0 gives index 0 and draws 1 to 3 give index 2.
            // An entry of weight 0 adds nothing to the sum and so cannot win when the total is
            // positive.
            int32_t expected = 0, sum = 0;
            for (size_t i = 0; i < c.weights.size(); ++i) {
                sum += c.weights[i];
                if (sum > rec.draws[0].result) {
                    expected = static_cast<int32_t>(i);
                    break;
                }
            }
            EXPECT_EQ(index, expected);
        }
    }
}

TEST_F(ColourChoiceTest, HashKeyIsSixtyFourBit) {
    DiffBlockInfo info;
    info.SetValue(3, 12, 2, 4, true, true, true);
    // The key is 3*10^9 + 12*10^5 + 2*10^3 + 111, the last three digits being the flags; the
    // colour maximum of 4 leaves no trace in it. 3000000000 is already above the int32_t limit of
    // 2147483647, so a 32-bit step in the sum would spoil the key.
    EXPECT_EQ(info.GetHashKey(), 3001202111LL);
    info.SetValue(5, 0, 0, 0, false, false, false);
    EXPECT_EQ(info.GetHashKey(), 5000000000LL);
    EXPECT_EQ(info.ToString(), "[DiffBlockInfo] Diff:5, Id:0, ColorNum:0, ColorMaxNum:0 ColorSplit:False, Alone:False Blank:False");
}

class DifficultCurveTest : public ColourChoiceTest {
protected:
    void SetUp() override {
        ColourChoiceTest::SetUp();
        // Configuration outlives a single test, and CandidateDrawOrder loads altered values.
        // Resetting and loading the content again gives each test the same starting tables.
        PlayConfig::Reset();
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
        PlayDataDefine::Init(PlayCommonValues{7, 11, 2, 0});
        grid = std::make_unique<GridData>(7, 11);
        curve.SetPanel(&panel);
    }
    void TearDown() override {
        panel.Reload();
        ColourChoiceTest::TearDown();
    }
    // The curve goes on reading this grid after Init: the yellow test changes a flag on the grid
    // later and the curve sees it without a new Bind. The grid must therefore exist before Bind
    // and outlive the curve's use of it.
    void Bind(int32_t levelId) { curve.Init(Config::ConfLevelUp::Get(levelId), grid.get()); }
    static DiffBlockInfo Info(int32_t colorNum, int32_t colorMax, bool split, bool blank) {
        DiffBlockInfo info;
        info.SetValue(-1, 0, colorNum, colorMax, split, false, blank);
        return info;
    }
    // Members are destroyed in reverse order, so the curve goes first and the grid and panel it
    // was given are still there at that moment. Keep the curve declared last.
    std::unique_ptr<GridData> grid;
    BlockPanelData panel;
    DifficultCurve curve;
};

TEST_F(DifficultCurveTest, EightElementsInThreeColoursTotalEight) {
    Bind(1);
    std::map<std::vector<int32_t>, int32_t> seen;
    for (int32_t n = 0; n < 60; ++n) {
        DrawRecorder rec;
        // Eight elements in three colours give two each with two left over, and a colour takes at
        // most one extra, so the run lengths are 3, 3, 2 in some order.
        const auto& colours = curve.GetBlockColors(8, Info(3, 4, false, false));
        ASSERT_EQ(colours.size(), 8u);
        std::vector<int32_t> runs;
        for (size_t i = 0; i < colours.size(); ++i) {
            // Counting runs of equal neighbours is enough because each colour is laid out in one
            // piece; a colour that came back later would add a fourth run and fail the size check.
            if (i == 0 || colours[i] != colours[i - 1]) runs.push_back(0);
            ++runs.back();
        }
        ASSERT_EQ(runs.size(), 3u);
        ++seen[runs];
        // Three distinct colours, then one or two count draws.
        std::vector<std::string> tags = rec.Tags();
        ASSERT_GE(tags.size(), 4u);
        EXPECT_EQ(tags[0], "DifficultCurve386");
        EXPECT_EQ(tags[3], "DifficultCurve344");
        // A draw below 50 gives the first colour an extra element. One extra is then left for two
        // colours, which needs a fifth draw. Otherwise both extras must go to the two remaining
        // colours, so nothing is left to draw and four tags are expected.
        const bool firstTookExtra = rec.draws[3].result < 50;
        EXPECT_EQ(runs[0], firstTookExtra ? 3 : 2);
        EXPECT_EQ(tags.size(), firstTookExtra ? 5u : 4u);
    }
    for (const auto& [runs, count] : seen) {
        EXPECT_TRUE(runs == (std::vector<int32_t>{3, 3, 2}) || runs == (std::vector<int32_t>{3, 2, 3}) ||
                    runs == (std::vector<int32_t>{2, 3, 3}));
    }
}

TEST_F(DifficultCurveTest, BlankCandidates) {
    Bind(1);
    {
        DrawRecorder rec;
        // With a single colour asked for, the blank takes its place, so there is nothing to choose
        // and no draw may happen.
        const auto& colours = curve.GetBlockColors(3, Info(1, 3, false, true));
        EXPECT_EQ(colours, (std::deque<ItemColor>{ItemColor::Blank, ItemColor::Blank, ItemColor::Blank}));
        EXPECT_TRUE(rec.draws.empty());
    }
    {
        DrawRecorder rec;
        const auto& set = curve.GetRandomColors(2, 3, true);
        // Two colours are drawn first, then a third draw picks the position, 0 or 1, that is
        // overwritten with Blank. The set keeps its size of 2.
        EXPECT_EQ(rec.Tags(), (std::vector<std::string>{"DifficultCurve386", "DifficultCurve386", "DifficultCurve394"}));
        ASSERT_EQ(set.size(), 2u);
        EXPECT_EQ(set[static_cast<size_t>(rec.draws[2].result)], static_cast<int32_t>(ItemColor::Blank));
    }
    {
        DrawRecorder rec;
        // Five colours are too many to give one up for a blank.
        const auto& set = curve.GetRandomColors(5, 5, true);
        EXPECT_EQ(set.size(), 5u);
        EXPECT_EQ(rec.Tags(), std::vector<std::string>(5, "DifficultCurve386"));
    }
}

TEST_F(DifficultCurveTest, YellowOnlyAfterOneWasPlacedOnLevelTwo) {
    Bind(2);
    for (int32_t n = 0; n < 40; ++n) {
        for (int32_t c : curve.GetRandomColors(3, 4, false)) EXPECT_NE(c, static_cast<int32_t>(ItemColor::Yellow));
    }
    // The flag is set on the grid after Bind, so this also checks that the curve asks the grid at
    // the time of the call.
    grid->CanGenerateYellow = true;
    EXPECT_TRUE(curve.CheckColor(static_cast<int32_t>(ItemColor::Yellow)));
}

// Both cells share one colour, so the block's colour set has a single member and can equal the set
// of a one-colour candidate.
BlockPtr OneColourBlock(ItemColor colour) { return BlockFromOffsets({{0, 0}, {1, 0}}, colour, {.GroupId = 900, .ShapeId = 2}); }

TEST_F(DifficultCurveTest, MiddleBlockColoursAreRedrawn) {
    Bind(1);
    panel.AddBlockData(OneColourBlock(ItemColor::Red), WaitBlockType::Middle);
    for (int32_t n = 0; n < 30; ++n) {
        const auto& colours = curve.GetBlockColors(2, Info(1, 3, false, false));
        ASSERT_EQ(colours.size(), 2u);
        EXPECT_NE(colours[0], ItemColor::Red);
    }
}

TEST_F(DifficultCurveTest, MiddleBlockRedrawEndsWhenNoOtherSetExists) {
    Bind(1);
    panel.AddBlockData(OneColourBlock(ItemColor::Red), WaitBlockType::Middle);
    LogCapture log;
    DrawRecorder rec;
    // A colour maximum of 1 leaves red as the sole choice, the same as the middle block. Redrawing
    // until the set differs would not end, so the red set is accepted after one draw and a message
    // is logged.
    const auto& colours = curve.GetBlockColors(2, Info(1, 1, false, false));
    EXPECT_EQ(colours, (std::deque<ItemColor>{ItemColor::Red, ItemColor::Red}));
    EXPECT_EQ(rec.draws.size(), 1u);
    EXPECT_TRUE(log.Contains("No colour set differs from the middle block"));
}

TEST_F(DifficultCurveTest, CandidateDrawOrder) {
    ConfigBuilder config = ConfigBuilder::FromContent();
    // The changed row has to be loaded before Bind, which fetches the level row for the curve.
    config.Set("levelup", 1, "BlankWeight", 10).Set("levelup", 1, "AloneRandom", {0, 10, 5});
    ASSERT_TRUE(config.Load());
    Bind(1);
    DrawRecorder rec;
    auto info = curve.GetDiffBlockInfoByShapeId(5);
    EXPECT_EQ(rec.Tags(), (std::vector<std::string>{"RangeRandom", "DifficultCurve292"}));
    // The second draw runs over ten for each colour of the level plus the blank weight of 10, and
    // results 0 to 9 mean blank. A level with 4 colours would draw from 50 values, 10 of them
    // blank.
    EXPECT_EQ(rec.draws[1].max, 10 * Config::ConfLevelUp::Get(1)->ColorNum + 10);
    EXPECT_EQ(info->ColorNum, 2);
    EXPECT_EQ(info->Diff, -1);
    EXPECT_EQ(info->IsBlank, rec.draws[1].result < 10);
}

TEST_F(DifficultCurveTest, TableFilesEveryCandidateByBand) {
    Bind(1);
    const auto& table = curve.GetInfos();
    // An empty table would let the loops below pass without checking anything.
    ASSERT_GT(table.Count(), 0u);
    for (const auto& [key, list] : table) {
        for (const auto& info : list) {
            EXPECT_EQ(info->IsColorSplit, key.IsColorSplit);
            EXPECT_EQ(info->IsAlone, key.IsAlone);
            EXPECT_EQ(info->IsBlank, key.IsBlank);
            EXPECT_GE(info->ColorNum, 1);
        }
    }
}

}  // namespace
