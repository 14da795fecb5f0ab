/*
 * Tests the configuration tool chain from JSON rows to packed bytes, and from there to loaded
 * tables and rule checks. ConfigWriter encodes rows by schema, ConfigManager loads the asset into
 * the static Conf tables, ConfigDump reads it back for inspection, and ConfigChecker lists the
 * broken rules. Golden supplies bytes encoded by hand, so writer and reader are each held to a
 * fixed format and not merely to each other. Tests of rules start from the real content through
 * ConfigBuilder, change one thing and look for the exact message. The loaded tables are shared
 * static state, so what a Get call returns depends on the load before it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/config/ConfCommon.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/config/ConfSound.h"
#include "framework/config/ConfigChecker.h"
#include "framework/config/ConfigDump.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/ConfigWriter.h"
#include "framework/config/Configs.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/GameFixture.h"

namespace {
using namespace Config;
using nlohmann::json;

// Encodes values by hand, in the column order written out below, independently of the schema.
struct Golden {
    // The expected bytes of one row, columns back to back with no names or padding, while row
    // holds the same values as the JSON that is given to the writer.
    std::vector<unsigned char> b;
    json row = json::object();
    // Each adder appends to both forms and returns the object for chaining. The order of the calls
    // is the byte order; the JSON object keeps no such order, so the writer has to take it from
    // the schema.
    Golden& Int(const char* name, int32_t v) {
        Raw(v);
        row[name] = v;
        return *this;
    }
    Golden& Float(const char* name, float f) {
        uint32_t u;
        // Copies the bit pattern and not the number: 7.5f is 0x40F00000 and is stored as 00 00 F0
        // 40. A cast of the value to an integer would store 7.
        std::memcpy(&u, &f, 4);
        Raw(static_cast<int32_t>(u));
        row[name] = f;
        return *this;
    }
    Golden& Bool(const char* name, bool v) {
        // A flag takes one byte, not four, so the columns after it are not aligned to four bytes.
        b.push_back(v ? 1 : 0);
        row[name] = v;
        return *this;
    }
    Golden& Ints(const char* name, std::vector<int32_t> v) {
        // The element count comes first: {5, 8} becomes the integers 2, 5, 8, twelve bytes in all,
        // and an empty list is just four zero bytes.
        Raw(static_cast<int32_t>(v.size()));
        for (int32_t x : v) Raw(x);
        row[name] = v;
        return *this;
    }
    // Pairs; a pair of (-999, -999) stands for an empty entry.
    Golden& Pairs(const char* name, std::vector<std::pair<int32_t, int32_t>> v) {
        // The count includes empty entries. {{25, 80}, {-999, -999}} gives the count 2, a byte 1
        // with 25 and 80, then a lone byte 0: 4 + 9 + 1 = 14 bytes.
        Raw(static_cast<int32_t>(v.size()));
        json a = json::array();
        for (auto [id, count] : v) {
            // Only the first number is tested, so -999 cannot be used as a real id here. The empty
            // entry is null in the JSON and has no numbers after its 0 byte.
            if (id == -999) {
                b.push_back(0);
                a.push_back(nullptr);
            } else {
                b.push_back(1);
                Raw(id);
                Raw(count);
                a.push_back({{"Id", id}, {"Count", count}});
            }
        }
        row[name] = a;
        return *this;
    }
    void Raw(int32_t v) {
        // Shifting an unsigned value makes the result little-endian on every host and well defined
        // for negatives: 650 (0x28A) gives 8A 02 00 00, and -1 gives four FF bytes.
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(u >> (8 * i)));
    }
};

class ConfigTool : public GameFixture {
protected:

    // Encodes rows by the named table's schema and returns the bare block, without the record
    // around it. A refusal fails the test with the first error, but the block is still returned
    // and compared by the caller.
    static std::vector<unsigned char> Write(const char* table, const json& rows) {
        std::vector<unsigned char> block;
        std::vector<std::string> errors;
        EXPECT_TRUE(ConfigWriter::WriteBlock(Configs::Find(table)->Schema, rows, block, errors))
            << (errors.empty() ? "" : errors.front());
        return block;
    }
    // Wraps a bare block in a record under the table's name and loads an asset that holds only
    // this record. A failed ASSERT leaves just this function, so the callers check the row pointer
    // themselves before they use it.
    static void LoadBlock(const char* table, const std::vector<unsigned char>& block) {
        std::vector<unsigned char> asset;
        ConfigWriter::AppendRecord(asset, table, 1, block);
        ASSERT_TRUE(ConfigManager::LoadBytes(asset));
    }
};

TEST_F(ConfigTool, CommonRowGoldenBytesAndReadBack) {
    Golden g;
    // The calls follow the stored column order and must not be sorted or regrouped. Neighbouring
    // integer columns mostly hold different values, such as 14 and 15 for GoodJobRound and
    // GoodJobDelay, so two swapped columns show up in the comparison.
    g.Int("ID", 0).Int("GridX", 8).Int("GridY", 10).Int("PlaceElementScore", 1).Ints("EliminateOneScore", {5, 8})
        .Int("ColorMinInBlock", 2).Int("LowRate", 3).Float("HighRate", 7.5f).Ints("DailyStar", {15, 10})
        .Int("OverLevelChest", 6).Ints("ResetLevels", {1, 4}).Ints("ReachLevels", {9, 1})
        .Pairs("Vibrate", {{25, 80}, {-999, -999}}).Int("BestScoreShowScore", 101).Ints("RateUsShow", {3, 10})
        .Int("QuestionShow", 7).Int("QuestionReward", 2).Ints("PropsUnlockLv", {4, 6, 8, 10, 3})
        .Ints("PropsInitNum", {2, 3, 1, 4, 100}).Int("UnlockBannerLv", 11).Int("UnlockShopAdLv", 12)
        .Int("ShopAdCD", 600).Ints("LowHighQuLv", {3, 13}).Ints("GuideTip", {126, 127}).Int("GoodJobRound", 14)
        .Int("GoodJobDelay", 15).Int("BombScore", 30).Int("BlockCoin", 16).Int("LowLimit", 17).Int("LowScore", 300)
        .Int("HighScore", 800).Int("MinScoreBest", 301).Int("MaxScoreBest", 20000).Int("DyeingProgress", 18);
    // The block for a single row equals the row's own bytes, so no row count or header belongs to
    // the block itself.
    EXPECT_EQ(Write("common", json::array({g.row})), g.b);

    // Loads the hand-made bytes and not the writer's output, so an error shared by writer and
    // reader cannot cancel itself out.
    LoadBlock("common", g.b);
    const ConfCommon* c = ConfCommon::Get(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GridX, 8);
    EXPECT_EQ(c->GridY, 10);
    EXPECT_EQ(c->PlaceElementScore, 1);
    EXPECT_EQ(c->EliminateOneScore, (std::vector<int32_t>{5, 8}));
    EXPECT_EQ(c->ColorMinInBlock, 2);
    EXPECT_EQ(c->LowRate, 3);
    // Exact comparison is fine because 7.5 has an exact binary form; a value such as 0.1f would
    // need the f suffix on both sides.
    EXPECT_EQ(c->HighRate, 7.5f);
    EXPECT_EQ(c->DailyStar, (std::vector<int32_t>{15, 10}));
    EXPECT_EQ(c->OverLevelChest, 6);
    EXPECT_EQ(c->ResetLevels, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(c->ReachLevels, (std::vector<int32_t>{9, 1}));
    // The size is asserted first because the next lines index the list. An entry is an optional
    // value: the 1 byte gives a filled one, the 0 byte one without a value, which still takes up
    // its place.
    ASSERT_EQ(c->Vibrate.size(), 2u);
    EXPECT_EQ(c->Vibrate[0], ConfigIdCount(25, 80));
    EXPECT_FALSE(c->Vibrate[1].has_value());
    EXPECT_EQ(c->BestScoreShowScore, 101);
    EXPECT_EQ(c->RateUsShow, (std::vector<int32_t>{3, 10}));
    EXPECT_EQ(c->QuestionShow, 7);
    EXPECT_EQ(c->QuestionReward, 2);
    EXPECT_EQ(c->PropsUnlockLv, (std::vector<int32_t>{4, 6, 8, 10, 3}));
    EXPECT_EQ(c->PropsInitNum, (std::vector<int32_t>{2, 3, 1, 4, 100}));
    EXPECT_EQ(c->UnlockBannerLv, 11);
    EXPECT_EQ(c->UnlockShopAdLv, 12);
    EXPECT_EQ(c->ShopAdCD, 600);
    EXPECT_EQ(c->LowHighQuLv, (std::vector<int32_t>{3, 13}));
    EXPECT_EQ(c->GuideTip, (std::vector<int32_t>{126, 127}));
    EXPECT_EQ(c->GoodJobRound, 14);
    EXPECT_EQ(c->GoodJobDelay, 15);
    EXPECT_EQ(c->BombScore, 30);
    EXPECT_EQ(c->BlockCoin, 16);
    EXPECT_EQ(c->LowLimit, 17);
    EXPECT_EQ(c->LowScore, 300);
    EXPECT_EQ(c->HighScore, 800);
    EXPECT_EQ(c->MinScoreBest, 301);
    EXPECT_EQ(c->MaxScoreBest, 20000);
    EXPECT_EQ(c->DyeingProgress, 18);
}

TEST_F(ConfigTool, LevelUpRowGoldenBytesAndReadBack) {
    Golden g;
    // The names are keys of the schema, so SnagWeigth and MinHight must keep this spelling. The
    // row also covers two forms the common row lacks: a flag in the middle, which shifts all later
    // columns by one byte, and the empty Element list.
    g.Int("ID", 7).Int("Score", 650).Ints("Diffs", {1}).Ints("ShapesA", {2, 4}).Ints("ShapesB", {3})
        .Ints("ShapesC", {1, 5, 6}).Ints("ShapeWeightsA", {30, 20}).Ints("ShapeWeightsB", {9})
        .Ints("ShapeWeightsC", {1, 2, 3}).Int("ColorNum", 4).Int("BlankWeight", 3).Int("SnagWeigth", 1)
        .Ints("AloneRandom", {0, 100, 96}).Ints("GenRandom", {1, 2}).Ints("DeadRandom", {3})
        .Ints("RoundRandom", {0, 100, 97}).Bool("HasStar", true).Ints("Element", {}).Ints("GenShapes", {8})
        .Ints("GoUpGroups", {9, 10}).Int("LightningCD", 3).Int("HighWeightAddA", 15).Int("LowWeightAddA", 2)
        .Int("LimitShapeIdA", 2).Int("HighWeightAddB", 16).Int("LowWeightAddB", 4).Int("LimitShapeIdB", 3)
        .Int("HighWeightAddC", 17).Int("LowWeightAddC", 5).Int("LimitShapeIdC", 1).Ints("ScoreBestAddA", {0, 1})
        .Ints("ScoreBestAddB", {0, 2}).Ints("ScoreBestAddC", {0, 3}).Ints("ScoreBestDyeing", {0, 10, 20})
        .Int("MinHight", 4).Ints("LowDyeing", {0, 100, 85}).Ints("HighDyeing", {0, 100, 92});
    EXPECT_EQ(Write("levelup", json::array({g.row})), g.b);

    LoadBlock("levelup", g.b);
    // The lookup goes by ID and not by position: the table holds one row, at position 0, and it is
    // found under 7.
    const ConfLevelUp* l = ConfLevelUp::Get(7);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Score, 650);
    EXPECT_EQ(l->Diffs, (std::vector<int32_t>{1}));
    EXPECT_EQ(l->ShapesA, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(l->ShapesB, (std::vector<int32_t>{3}));
    EXPECT_EQ(l->ShapesC, (std::vector<int32_t>{1, 5, 6}));
    EXPECT_EQ(l->ShapeWeightsA, (std::vector<int32_t>{30, 20}));
    EXPECT_EQ(l->ShapeWeightsB, (std::vector<int32_t>{9}));
    EXPECT_EQ(l->ShapeWeightsC, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(l->ColorNum, 4);
    EXPECT_EQ(l->BlankWeight, 3);
    EXPECT_EQ(l->SnagWeigth, 1);
    EXPECT_EQ(l->AloneRandom, (std::vector<int32_t>{0, 100, 96}));
    EXPECT_EQ(l->GenRandom, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(l->DeadRandom, (std::vector<int32_t>{3}));
    EXPECT_EQ(l->RoundRandom, (std::vector<int32_t>{0, 100, 97}));
    EXPECT_TRUE(l->HasStar);
    // The empty list has to consume exactly its four count bytes; otherwise GenShapes and every
    // column after it would be read from the wrong place.
    EXPECT_TRUE(l->Element.empty());
    EXPECT_EQ(l->GenShapes, (std::vector<int32_t>{8}));
    EXPECT_EQ(l->GoUpGroups, (std::vector<int32_t>{9, 10}));
    EXPECT_EQ(l->LightningCD, 3);
    EXPECT_EQ(l->HighWeightAddA, 15);
    EXPECT_EQ(l->LowWeightAddA, 2);
    EXPECT_EQ(l->LimitShapeIdA, 2);
    EXPECT_EQ(l->HighWeightAddB, 16);
    EXPECT_EQ(l->LowWeightAddB, 4);
    EXPECT_EQ(l->LimitShapeIdB, 3);
    EXPECT_EQ(l->HighWeightAddC, 17);
    EXPECT_EQ(l->LowWeightAddC, 5);
    EXPECT_EQ(l->LimitShapeIdC, 1);
    EXPECT_EQ(l->ScoreBestAddA, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(l->ScoreBestAddB, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(l->ScoreBestAddC, (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(l->ScoreBestDyeing, (std::vector<int32_t>{0, 10, 20}));
    EXPECT_EQ(l->MinHight, 4);
    EXPECT_EQ(l->LowDyeing, (std::vector<int32_t>{0, 100, 85}));
    EXPECT_EQ(l->HighDyeing, (std::vector<int32_t>{0, 100, 92}));
}

TEST_F(ConfigTool, WriterNamesTableRowAndColumn) {
    const auto& schema = Configs::Find("sound")->Schema;
    // The rows to encode, and a part of the message that the first error must contain.
    struct Case {
        json rows;
        const char* error;
    };
    // json::array fixes the outer level as a list of rows, since bare nested braces could be taken
    // for an object. The cases cover a missing column, a wrong type, an unknown column, a number
    // out of range and a source that is no list. 4294967296 is 2^32, which would turn into a
    // harmless-looking ID 0 if it were cut to 32 bits.
    const Case cases[] = {
        {json::array({{{"ID", 1}}}), "sound row 0 (ID 1) column Clip: missing"},
        {json::array({{{"ID", 1}, {"Clip", 5}}}), "sound row 0 (ID 1) column Clip: expected a string"},
        {json::array({{{"ID", 1}, {"Clip", "a"}, {"Clips", "b"}}}), "column Clips: no such column"},
        {json::array({{{"ID", 4294967296LL}, {"Clip", "a"}}}), "column ID: expected a 32-bit integer"},
        {json::object(), "sound: the source must be an array of rows"},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> block;
        std::vector<std::string> errors;
        EXPECT_FALSE(ConfigWriter::WriteBlock(schema, c.rows, block, errors));
        // Stops before errors[0] is read from an empty list.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    // Notes beginning with "_" are allowed; enumeration columns take member names only.
    std::vector<unsigned char> block;
    std::vector<std::string> errors;
    EXPECT_TRUE(ConfigWriter::WriteBlock(schema, json::array({{{"ID", 1}, {"Clip", "a"}, {"_why", "x"}}}), block, errors));
    EXPECT_FALSE(ConfigWriter::WriteBlock(Configs::Find("propsitem")->Schema,
                                          json::array({{{"ID", 1}, {"Type", "hammer"}, {"Icon", ""}, {"Lang", ""}, {"Doc", ""}}}),
                                          block, errors));
}

TEST_F(ConfigTool, ContentSourcesPassTheCheck) {
    auto config = ConfigBuilder::FromContent();
    // Check takes the packed bytes, so this covers packing, reading and the rules in one go.
    auto result = ConfigChecker::Check(config.Bytes());
    EXPECT_TRUE(result.Readable);
    // Each violation becomes a failure of its own, so one run shows everything that is wrong with
    // the content.
    for (const auto& v : result.Violations) ADD_FAILURE() << v;
    // CheckLoaded takes no bytes and judges the tables that are in memory at this point.
    EXPECT_EQ(ConfigChecker::CheckLoaded().size(), 0u);
}

TEST_F(ConfigTool, CheckNamesTheBrokenRule) {
    // One rule per case: change damages a fresh copy of the content, and violation is the text
    // that must appear in the checker's answer.
    struct Case {
        const char* what;
        std::function<void(ConfigBuilder&)> change;
        const char* violation;
    };
    // Each change aims at one rule, and the message names table, row, column and, for a list, the
    // index. With level 4 removed, row 5 stands where 4 is due. In {-1, 4, 4, 4, 4, 4, 4, 4} label
    // 4 covers seven columns, one more than the limit of 6, and the run is reported at index 1,
    // where it begins. A cell offset of 6 is just past the range 0..5. The messages also quote
    // content values, such as GridX 8 or the 4 scorebest rows, so editing the content can require
    // new texts here.
    const Case cases[] = {
        {"a gap in the level ids", [](ConfigBuilder& c) { c.RemoveRow("levelup", 4); },
         "levelup row 5 ID: expected 4 (levelup ids must run 1..N without gaps)"},
        {"a level that needs no score", [](ConfigBuilder& c) { c.Set("levelup", 2, "Score", 0); },
         "levelup row 2 Score: must be positive"},
        {"an unknown shape", [](ConfigBuilder& c) { c.Set("levelup", 1, "ShapesB", {2, 77}); },
         "levelup row 1 ShapesB[1]: shape 77 does not exist in blockshape"},
        {"short score-band columns", [](ConfigBuilder& c) { c.Set("levelup", 3, "ScoreBestAddC", {0}); },
         "levelup row 3 ScoreBestAddC: needs an entry per scorebest row (4)"},
        {"zero shape weights", [](ConfigBuilder& c) { c.Set("levelup", 1, "ShapeWeightsA", {0, 0, 0, 0, 0}); },
         "levelup row 1 ShapeWeightsA: total weight must be positive"},
        {"uneven level reset lists", [](ConfigBuilder& c) { c.Set("common", 0, "ReachLevels", {1, 5}); },
         "common row 0 ResetLevels: must have as many entries as ReachLevels"},
        {"four initial prop counts", [](ConfigBuilder& c) { c.Set("common", 0, "PropsInitNum", {1, 1, 1, 1}); },
         "common row 0 PropsInitNum: needs five entries"},
        {"no settings row", [](ConfigBuilder& c) { c.RemoveRow("common", 0); }, "common: row 0 is missing"},
        {"a rising row narrower than the board",
         [](ConfigBuilder& c) {
             // All three lists shrink to two entries together. Lists of unequal length would be
             // refused by the writer, and the rule about one entry per column (2 entries against 8
             // columns) would not be reached.
             c.Set("lineupblock", 101, "BlockGroup", {1, 1}).Set("lineupblock", 101, "ColorGroup", {1, 1});
             c.Set("lineupblock", 101, "TypeGroup", {0, 0});
         },
         "lineupblock row 101 BlockGroup: needs one entry per column (GridX 8)"},
        {"a rising block wider than a block can be",
         [](ConfigBuilder& c) { c.Set("lineupblock", 101, "BlockGroup", {-1, 4, 4, 4, 4, 4, 4, 4}); },
         "lineupblock row 101 BlockGroup[1]: label 4 runs over more than 6 columns"},
        {"a colour difficulty that overflows the sums", [](ConfigBuilder& c) { c.Set("colordiff", 2, "HasBlank", 2147483647); },
         "colordiff row 2 HasBlank: must be -1000..1000"},
        {"a shape span beyond a block", [](ConfigBuilder& c) { c.Set("blockshape", 2, "MinSpan", 65536); },
         "blockshape row 2 MinSpan: must be 0..6"},
        {"a group naming a missing rising row", [](ConfigBuilder& c) { c.Set("lineupgroup", 1, "UpGroup", {101, 999}); },
         "lineupgroup row 1 UpGroup[1]: row 999 does not exist in lineupblock"},
        {"an opening board naming a missing group", [](ConfigBuilder& c) { c.Set("initgrid", 1, "Groups", {1, 70}); },
         "initgrid row 1 Groups[1]: group 70 does not exist in guideblockgroup"},
        {"a chest with an unknown prop", [](ConfigBuilder& c) { c.Set("levelchest", 2, "Props", {{{"Id", 7}, {"Count", 1}}}); },
         "levelchest row 2 Props[0]: prop item 7 does not exist in propsitem"},
        {"a level chest before the chest unlocks", [](ConfigBuilder& c) { c.Set("levelchest", 1, "Level", 5); },
         "levelchest row 1 Level: must be above 6"},
        {"a star chest without a target (its bar would divide by zero)",
         [](ConfigBuilder& c) { c.Set("starchest", 2, "Star", 0); }, "starchest row 2 Star: must be positive"},
        {"a missing hint row", [](ConfigBuilder& c) { c.RemoveRow("hint", 9); }, "hint: row 9 is missing"},
        {"a missing sound", [](ConfigBuilder& c) { c.RemoveRow("sound", 124); }, "sound: row 124 is missing (sound NewFloor)"},
        {"a table left out", [](ConfigBuilder& c) { c.RemoveTable("music"); }, "music: missing from the asset"},
        {"a scripted deal missing", [](ConfigBuilder& c) { c.RemoveRow("guideblock", 317); },
         "guideblock: row 317 is missing (the first deals of a game)"},
        {"a shape wider than a block can be",
         [](ConfigBuilder& c) { c.Set("blockshape", 2, "Shape", {{{"Id", 0}, {"Count", 0}}, {{"Id", 6}, {"Count", 0}}}); },
         "blockshape row 2 Shape[1]: cell offsets must be 0..5"},
        {"a shape whose anchor is not listed first",
         [](ConfigBuilder& c) { c.Set("blockshape", 2, "Shape", {{{"Id", 1}, {"Count", 0}}, {{"Id", 0}, {"Count", 0}}}); },
         "blockshape row 2 Shape: must list the anchor cell (0, 0) first"},
        {"a scripted block in the blank colour", [](ConfigBuilder& c) { c.Set("guideblock", 303, "Color", {1, 5}); },
         "guideblock row 303 Color: colours of scripted blocks are 1..4"},
        {"symmetry pairs that do not swap", [](ConfigBuilder& c) {
             // Id and Count serve here as the two element numbers of a pair, giving (1, 4) and (2,
             // 3). The expected message faults the second pair only.
             c.Set("blockshape", 10, "Symmetry", {{{"Id", 1}, {"Count", 4}}, {{"Id", 2}, {"Count", 3}}});
         },
         "blockshape row 10 Symmetry: elements 2 and 3 do not swap under a half turn"},
        {"a domino claiming every turn looks the same",
         [](ConfigBuilder& c) { c.Set("blockshape", 2, "Symmetry", {{{"Id", 1}, {"Count", 1}}}); },
         "blockshape row 2 Symmetry: a pair (a, a) claims every turn looks the same"},
        {"a square with an unpaired element",
         [](ConfigBuilder& c) { c.Set("blockshape", 8, "Symmetry", {{{"Id", 1}, {"Count", 4}}}); },
         "blockshape row 8 Symmetry: element 2 moves under a half turn but is in no pair"},
        {"an asymmetric shape without a negative pair", [](ConfigBuilder& c) { c.Set("blockshape", 11, "Symmetry", json::array()); },
         "blockshape row 11 Symmetry: claims a half-turn symmetry the shape does not have"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so damage from one case cannot cause or hide a violation in
        // the next.
        auto config = ConfigBuilder::FromContent();
        c.change(config);
        auto result = ConfigChecker::Check(config.Bytes());
        bool found = false;
        // Searches the whole list, because one change may break several rules and the order of the
        // violations is not part of this test.
        for (const auto& v : result.Violations) found = found || v.find(c.violation) != std::string::npos;
        EXPECT_TRUE(found) << (result.Violations.empty() ? "no violation" : result.Violations.front());
    }
}

// A board without columns used to skip the per-column length check and then index the colour and kind lists
// by the label list's length. The asset is written by hand: the packer refuses such a row itself.
TEST_F(ConfigTool, CheckOnNoColumnsAndUnequalRisingRowListsStaysInBounds) {
    // Zero and a negative width both leave no columns to count against, so the lists have to be
    // checked against each other.
    for (int32_t gridX : {0, -3}) {
        SCOPED_TRACE(gridX);
        auto config = ConfigBuilder::FromContent();
        config.Set("common", 0, "GridX", gridX);
        // The real table goes first, so the record appended below is the only one named
        // lineupblock.
        config.RemoveTable("lineupblock");
        auto asset = config.Bytes();
        Golden row;
        // Eight labels against one colour and no kinds: an index taken from BlockGroup would run
        // past ColorGroup from 1 on and past TypeGroup at once. Only the bytes of this Golden are
        // used; its JSON is left aside.
        row.Int("ID", 101).Ints("BlockGroup", {1, 1, 2, 2, 3, 3, 4, 4}).Ints("ColorGroup", {1}).Ints("TypeGroup", {});
        ConfigWriter::AppendRecord(asset, "lineupblock", 1, row.b);
        auto result = ConfigChecker::Check(asset);
        // Joined into one text because three separate violations are expected from the same check;
        // the bad width must not keep the list lengths from being reported.
        std::string all;
        for (const auto& v : result.Violations) all += v + "\n";
        EXPECT_NE(all.find("common row 0 GridX: board width must be 4..20"), std::string::npos) << all;
        EXPECT_NE(all.find("lineupblock row 101 ColorGroup: needs as many entries as BlockGroup"), std::string::npos) << all;
        EXPECT_NE(all.find("lineupblock row 101 TypeGroup: needs as many entries as BlockGroup"), std::string::npos) << all;
    }
}

TEST_F(ConfigTool, PackerRefusesRisingRowListsOfUnequalLength) {
    const auto& schema = Configs::Find("lineupblock")->Schema;
    std::vector<unsigned char> block;
    std::vector<std::string> errors;
    // BlockGroup has three entries, as -1 counts like any other, against 2 in ColorGroup and 4 in
    // TypeGroup. Both mismatches must come out of one call, so the writer may not stop at the
    // first.
    EXPECT_FALSE(ConfigWriter::WriteBlock(
        schema, json::array({{{"ID", 7}, {"BlockGroup", {1, 1, -1}}, {"ColorGroup", {1, 2}}, {"TypeGroup", {0, 0, 0, 0}}}}),
        block, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "lineupblock row 0 (ID 7) column ColorGroup: needs as many entries as BlockGroup (3), has 2");
    EXPECT_EQ(errors[1], "lineupblock row 0 (ID 7) column TypeGroup: needs as many entries as BlockGroup (3), has 4");
    errors.clear();
    // The same row with three entries in each list is accepted, which ties the refusal above to
    // the lengths alone.
    EXPECT_TRUE(ConfigWriter::WriteBlock(
        schema, json::array({{{"ID", 7}, {"BlockGroup", {1, 1, -1}}, {"ColorGroup", {1, 2, 3}}, {"TypeGroup", {0, 0, 0}}}}),
        block, errors));
}

TEST_F(ConfigTool, CheckOfDamagedBytesIsUnreadable) {
    const auto whole = ConfigBuilder::FromContent().Bytes();
    // Guards the iterator arithmetic below, which is valid only when there are at least three
    // bytes to drop.
    ASSERT_GT(whole.size(), 3u);
    // Dropping the last three bytes leaves the final record incomplete while everything before it
    // is intact.
    const std::vector<unsigned char> cut(whole.begin(), whole.end() - 3);
    auto result = ConfigChecker::Check(cut);
    EXPECT_FALSE(result.Readable);
    // Exactly one entry, the damage itself: rules are not reported for an asset that could not be
    // read in full.
    ASSERT_EQ(result.Violations.size(), 1u);
    EXPECT_NE(result.Violations[0].find("damaged table record"), std::string::npos);
}

TEST_F(ConfigTool, PackWritesTablesInTheFixedOrder) {
    auto config = ConfigBuilder::FromContent();
    // The map sorts its keys by name, so the order found in the asset has to come from
    // Configs::Tables and not from the way the sources are handed over.
    std::map<std::string, json> sources;
    for (const auto& table : Configs::Tables()) sources[table.Schema.Name] = config.Rows(table.Schema.Name);
    std::vector<unsigned char> asset;
    std::vector<std::string> errors;
    ASSERT_TRUE(ConfigWriter::Pack(sources, asset, errors));
    std::vector<ConfigDump::Table> tables;
    std::string error;
    // Reads the asset back into plain tables with their names, rows and errors, so the order can
    // be compared without going through the Conf classes.
    ASSERT_TRUE(ConfigDump::Read(asset, tables, error));
    // Equal sizes are required before the loop uses one index for both lists.
    ASSERT_EQ(tables.size(), Configs::Tables().size());
    for (size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].Name, Configs::Tables()[i].Schema.Name);
        EXPECT_EQ(tables[i].Rows.size(), sources[tables[i].Name].size());
        EXPECT_TRUE(tables[i].Error.empty());
    }
    // Leaves one table without a source. Pack must refuse as a whole and name that table, and the
    // exact comparison also rules out any further errors.
    sources.erase("hint");
    errors.clear();
    EXPECT_FALSE(ConfigWriter::Pack(sources, asset, errors));
    EXPECT_EQ(errors, (std::vector<std::string>{"hint: no source"}));
}

TEST_F(ConfigTool, BuilderOverridesReachTheTables) {
    auto config = ConfigBuilder::FromContent();
    config.Set("common", 0, "GridX", 6).Set("common", 0, "GridY", 9).RemoveTable("sound");
    // Copies level 1 to the new id 31 and replaces only its Score, so the other columns keep the
    // values of level 1.
    config.CopyRow("levelup", 1, 31, {{"Score", 5000}});
    ASSERT_TRUE(config.Load());
    EXPECT_EQ(ConfCommon::Get(0)->GridX, 6);
    EXPECT_EQ(ConfCommon::Get(0)->GridY, 9);
    EXPECT_EQ(ConfLevelUp::Get(31)->Score, 5000);
    EXPECT_EQ(ConfLevelUp::Data.At(ConfLevelUp::Data.Count() - 1).ID, 31);  // appended rows come last
    // A table left out of the asset is reported as not created, and Get answers with null, so
    // callers can test the pointer.
    EXPECT_FALSE(ConfSound::Data.IsCreated());
    EXPECT_EQ(ConfSound::Get(0), nullptr);

    auto empty = ConfigBuilder::Empty();
    empty.SetRow("sound", {{"ID", 3}, {"Clip", "Sound/BlockRotate"}});
    // This second load must also clear what the first one left: common was filled a few lines
    // above and has to be gone afterwards.
    ASSERT_TRUE(empty.Load());
    EXPECT_EQ(ConfSound::Data.Count(), 1);
    EXPECT_FALSE(ConfCommon::Data.IsCreated());  // a table without rows has an empty block: never created
    EXPECT_EQ(ConfCommon::Get(0), nullptr);
}

TEST_F(ConfigTool, TheBuiltAssetLoadsEveryTable) {
    // Create and Release enclose the use of Instance. The checks in between are EXPECTs, which
    // carry on after a failure, so Release is still reached.
    ConfigManager::Create();
    ConfigManager::Instance->LoadConfig(true);
    for (const auto& table : Configs::Tables()) {
        EXPECT_TRUE(table.IsCreated()) << table.Schema.Name;
        // A table can be created and still be empty of rows as far as this interface tells, so the
        // count is checked as well, with the table's name in the failure text.
        EXPECT_GT(table.Count(), 0) << table.Schema.Name;
    }
    EXPECT_TRUE(ConfigChecker::CheckLoaded().empty());
    ConfigManager::Release();
}

}  // namespace
