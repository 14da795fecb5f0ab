/*
 * Loads table assets built by hand and checks the resulting rows, return value, error list and log
 * lines. An asset is a run of records, each with a name, a row count, a block length and the block
 * itself. ConfigManager::LoadBytes walks them and fills the static Data of the matching table
 * classes, which the tests read through Get, Count, At and iteration. Those tables outlive a
 * single load, so tests that load repeatedly call Configs::Release first. The last test reads a
 * ByteArray directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/config/ByteArray.h"
#include "framework/config/ConfCommonChest.h"
#include "framework/config/ConfGuideBlock.h"
#include "framework/config/ConfHint.h"
#include "framework/config/ConfPropsItem.h"
#include "framework/config/ConfSound.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/ConfigReadError.h"
#include "framework/config/Configs.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace {
using namespace Config;

// Builds asset bytes by hand, independently of the packing code.
struct Bytes {
    std::vector<unsigned char> b;
    Bytes& Byte(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    // Writes four bytes, lowest first, so -2 becomes FE FF FF FF. The value is made unsigned
    // beforehand so that the shifts bring in zeros and not copies of the sign bit.
    Bytes& Int(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(u >> (8 * i)));
        return *this;
    }
    // The prefix counts bytes, not characters: "sound" is 05 00 00 00 followed by five bytes.
    // Cases that need a wrong length write it with Int and leave Str out.
    Bytes& Str(const std::string& s) {
        Int(static_cast<int32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Appends the bytes with no length in front, unlike Str, which makes it fit for joining rows
    // into a block.
    Bytes& Raw(const Bytes& other) {
        b.insert(b.end(), other.b.begin(), other.b.end());
        return *this;
    }
    // One table record around a block.
    Bytes& Record(const std::string& name, int32_t rows, const Bytes& block) {
        // The block length is measured, but the row count is written as given, so a case can claim
        // a count that does not match its rows. One hint row makes a record of 8 + 4 + 4 + 8 = 24
        // bytes.
        Str(name).Int(rows).Int(static_cast<int32_t>(block.b.size()));
        return Raw(block);
    }
};

Bytes HintRow(int32_t id, int32_t score) { return Bytes().Int(id).Int(score); }

class ConfigReader : public GameFixture {};

TEST_F(ConfigReader, EdgeCases) {
    struct Case {
        const char* what;
        Bytes asset;
        bool ok;                   // no problem reported
        const char* logged;        // a text the log must hold ("" for none)
        // Runs after the load and looks at the static tables, which still hold this case's data at
        // that point.
        std::function<void()> verify;
    };
    const Case cases[] = {
        {"an unregistered record is skipped and the next one is read",
         Bytes().Record("nosuchtable", 1, HintRow(1, 2)).Record("hint", 1, HintRow(3, 40)), true, "",
         [] {
             // The count is asserted first, which stops the check before a missing row could be
             // dereferenced through Get.
             ASSERT_EQ(ConfHint::Data.Count(), 1);
             EXPECT_EQ(ConfHint::Get(3)->Score, 40);
         }},
        {"a record of length 0 creates no table",
         Bytes().Record("hint", 5, Bytes()).Record("sound", 1, Bytes().Int(7).Str("Sound/Click")), true, "",
         [] {
             // The header claims 5 rows, but with an empty block the table is not even created.
             // Lookups on it give null, and the record behind it is read as usual.
             EXPECT_FALSE(ConfHint::Data.IsCreated());
             EXPECT_EQ(ConfHint::Get(1), nullptr);
             EXPECT_EQ(ConfSound::Get(7)->Clip, "Sound/Click");
         }},
        {"a block ending mid-row keeps the complete rows",
         Bytes().Record("hint", 3, Bytes().Raw(HintRow(1, 10)).Raw(HintRow(2, 20)).Int(3)), false,
         "ConfigLoadError: Read buff of [hint] error. \n Exception: ",
         [] {
             // The block holds 20 bytes: two rows of 8, then an ID with no score. The two whole
             // rows stay, and the half-read third is not added.
             ASSERT_EQ(ConfHint::Data.Count(), 2);
             EXPECT_EQ(ConfHint::Get(2)->Score, 20);
             EXPECT_EQ(ConfHint::Get(3), nullptr);
         }},
        {"a duplicate ID keeps the first row and reads no further",
         Bytes().Record("hint", 3, Bytes().Raw(HintRow(1, 10)).Raw(HintRow(1, 99)).Raw(HintRow(2, 20))), false,
         "duplicate ID 1",
         [] {
             ASSERT_EQ(ConfHint::Data.Count(), 1);
             EXPECT_EQ(ConfHint::Get(1)->Score, 10);
             // The row with ID 2 is intact but comes after the duplicate, so its absence shows
             // that reading of this table stopped there.
             EXPECT_EQ(ConfHint::Get(2), nullptr);
         }},
        {"an IdCount flag of 0 takes one byte, any other flag nine",
         Bytes().Record("guideblock", 2,
                        Bytes()
                            .Int(1).Int(5).Byte(0).Int(0).Int(0)                  // no position
                            .Int(2).Int(6).Byte(7).Int(3).Int(4).Int(1).Int(2).Int(1)),  // (3, 4), colours [2]
         true, "",
         [] {
             // The first row takes 17 bytes and the second 29. Reading the second one correctly
             // depends on the flag byte of the first having consumed nothing after itself.
             ASSERT_EQ(ConfGuideBlock::Data.Count(), 2);
             const auto* a = ConfGuideBlock::Get(1);
             EXPECT_FALSE(a->Pos.has_value());
             EXPECT_TRUE(a->Color.empty());
             const auto* b = ConfGuideBlock::Get(2);
             EXPECT_EQ(b->Pos, ConfigIdCount(3, 4));
             EXPECT_EQ(b->Color, std::vector<int32_t>({2}));
             EXPECT_EQ(b->Rotate, 1);
         }},
        {"IdCountArray elements may be empty",
         Bytes().Record("commonchest", 1, Bytes().Int(1).Int(3).Byte(1).Int(100).Int(2).Byte(0).Byte(1).Int(105).Int(50).Int(0)),
         true, "",
         [] {
             // The elements take 9, 1 and 9 bytes. The empty one keeps its place in the array, so
             // the third element is still found at index 2.
             const auto& props = ConfCommonChest::Get(1)->Props;
             ASSERT_EQ(props.size(), 3u);
             EXPECT_EQ(props[0], ConfigIdCount(100, 2));
             EXPECT_FALSE(props[1].has_value());
             EXPECT_EQ(props[2], ConfigIdCount(105, 50));
         }},
        {"an enumeration in another letter case, a number or empty gives 0; an exact name its member",
         Bytes().Record("propsitem", 4,
                        Bytes()
                            .Int(1).Str("hammer").Str("").Str("").Str("")
                            .Int(2).Str("2").Str("").Str("").Str("")
                            .Int(3).Str("").Str("").Str("").Str("")
                            .Int(4).Str("Dye").Str("icon").Str("k").Str("d")),
         true, "",
         [] {
             EXPECT_EQ(ConfPropsItem::Get(1)->Type, PropsType::None);
             EXPECT_EQ(ConfPropsItem::Get(2)->Type, PropsType::None);
             EXPECT_EQ(ConfPropsItem::Get(3)->Type, PropsType::None);
             EXPECT_EQ(ConfPropsItem::Get(4)->Type, PropsType::Dye);
             EXPECT_EQ(ConfPropsItem::Get(4)->Icon, "icon");
         }},
        {"a string of length 0 is the empty string",
         Bytes().Record("sound", 1, Bytes().Int(1).Str("")), true, "",
         [] {
             // The row must exist before its text is compared, so an empty string is told apart
             // from a row that was not read.
             ASSERT_NE(ConfSound::Get(1), nullptr);
             EXPECT_EQ(ConfSound::Get(1)->Clip, "");
         }},
        {"a negative string length is the table's error",
         Bytes().Record("sound", 2, Bytes().Int(1).Str("a").Int(2).Int(-5)).Record("hint", 1, HintRow(1, 1)), false,
         "negative length -5",
         [] {
             // The row before the bad length stays. Since the block length is known, the reader
             // can step over the rest of this block and carry on with the next record.
             EXPECT_EQ(ConfSound::Data.Count(), 1);
             EXPECT_EQ(ConfHint::Data.Count(), 1);  // the next table still loads
         }},
        {"a string longer than its block is the table's error",
         Bytes().Record("sound", 2, Bytes().Int(1).Str("a").Int(2).Int(1000).Byte('x')), false, "bytes left",
         [] { EXPECT_EQ(ConfSound::Data.Count(), 1); }},
        {"a huge array length allocates nothing and fails the table",
         Bytes().Record("guideblock", 1, Bytes().Int(1).Int(5).Byte(0).Int(0x7fffffff).Int(0)), false, "bytes left",
         [] {
             // The claimed length is far more than the bytes left in the block, so the row fails
             // before it is added. The table itself exists but is empty.
             EXPECT_TRUE(ConfGuideBlock::Data.IsCreated());
             EXPECT_EQ(ConfGuideBlock::Data.Count(), 0);
         }},
        {"a huge or negative row count is only a hint",
         Bytes().Record("hint", 0x7fffffff, HintRow(1, 5)).Record("sound", -3, Bytes().Int(2).Str("s")), true, "",
         [] {
             // Rows are read until the block ends, whatever the header claims: one row comes out
             // of a count of 2147483647 and one out of -3.
             EXPECT_EQ(ConfHint::Get(1)->Score, 5);
             EXPECT_EQ(ConfSound::Get(2)->Clip, "s");
         }},
        {"a negative block length stops the walk and keeps the tables before it",
         Bytes().Record("hint", 1, HintRow(1, 5)).Str("sound").Int(1).Int(-8).Int(1).Str("x"), false,
         "negative block length -8",
         [] {
             // A bad block length is worse than a bad string length: without it the start of the
             // next record is unknown, so the walk ends instead of moving on.
             EXPECT_EQ(ConfHint::Data.Count(), 1);
             EXPECT_FALSE(ConfSound::Data.IsCreated());
         }},
        {"a record cut short stops the walk and keeps the tables before it",
         Bytes().Record("hint", 1, HintRow(1, 5)).Str("sound").Int(1).Int(40).Int(1), false, "block length 40",
         [] {
             // The header promises 40 bytes and only 4 follow. The table is not created at all, in
             // contrast to a block that is complete but ends in the middle of a row.
             EXPECT_EQ(ConfHint::Data.Count(), 1);
             EXPECT_FALSE(ConfSound::Data.IsCreated());
         }},
        {"a name longer than the asset stops the walk",
         Bytes().Record("hint", 1, HintRow(1, 5)).Int(1 << 30).Byte('h'), false, "table name length",
         [] { EXPECT_EQ(ConfHint::Data.Count(), 1); }},
        {"a record with only part of its header stops the walk",
         Bytes().Record("hint", 1, HintRow(1, 5)).Str("sound").Int(1).Byte(0), false, "end of data",
         [] { EXPECT_EQ(ConfHint::Data.Count(), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the tables of the previous case; otherwise the checks for a table that was not
        // created would meet old data.
        Configs::Release();
        // A new capture for each case, so the line count below covers this load alone.
        LogCapture log;
        std::vector<std::string> errors;
        // The return value and the error list have to agree: true goes with an empty list and
        // false with at least one entry.
        EXPECT_EQ(ConfigManager::LoadBytes(c.asset.b, &errors), c.ok);
        EXPECT_EQ(errors.empty(), c.ok);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << (log.lines.empty() ? "" : log.lines[0].text);
            EXPECT_EQ(log.lines.size(), 1u);  // one line per failing table or damaged record
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
        c.verify();
    }
}

TEST_F(ConfigReader, MissingAssetLoadsNothing) {
    LogCapture log;
    ConfigManager::Create();
    ConfigManager::LoadConfig(nullptr);
    EXPECT_TRUE(log.Contains("Load config failed!!!"));
    // Goes through the full table list, so a table created in spite of the missing asset is
    // reported by name.
    for (const auto& table : Configs::Tables()) EXPECT_FALSE(table.IsCreated()) << table.Schema.Name;
    ConfigManager::Release();
}

TEST_F(ConfigReader, RowsKeepAssetOrder) {
    Bytes block;
    // The IDs are out of order on purpose: iteration and At follow the asset, while Get looks up
    // by ID. At(2) is the third row, ID 4, with score 40.
    for (int32_t id : {9, 1, 4, 2, 3}) block.Raw(HintRow(id, id * 10));
    ASSERT_TRUE(ConfigManager::LoadBytes(Bytes().Record("hint", 5, block).b));
    std::vector<int32_t> ids;
    for (const auto& row : ConfHint::Data) ids.push_back(row.ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{9, 1, 4, 2, 3}));
    EXPECT_EQ(ConfHint::Data.At(2).Score, 40);
}

TEST_F(ConfigReader, AbsentTablesAndMissingIdsFindNothing) {
    ASSERT_TRUE(ConfigManager::LoadBytes(Bytes().Record("hint", 1, HintRow(1, 5)).b));
    EXPECT_EQ(ConfHint::Get(2), nullptr);
    EXPECT_EQ(ConfHint::Get(-1), nullptr);
    // "sound" is not in the asset: no table, no rows, no lookups.
    EXPECT_FALSE(ConfSound::Data.IsCreated());
    EXPECT_EQ(ConfSound::Data.Count(), 0);
    EXPECT_EQ(ConfSound::Get(1), nullptr);
    // Iterating over a table that was not created must be possible and visit nothing.
    EXPECT_EQ(ConfSound::Data.begin(), ConfSound::Data.end());
    // A parser handed no loader makes an empty table.
    ConfSound::Create(nullptr);
    EXPECT_TRUE(ConfSound::Data.IsCreated());
    EXPECT_EQ(ConfSound::Data.Count(), 0);
}

TEST_F(ConfigReader, RandomAndTruncatedBytesNeverCrash) {
    LogCapture log;
    Bytes good;
    good.Record("hint", 2, Bytes().Raw(HintRow(1, 5)).Raw(HintRow(2, 6)))
        .Record("guideblock", 1, Bytes().Int(1).Int(5).Byte(1).Int(2).Int(3).Int(2).Int(1).Int(2).Int(0));
    // Tries each prefix of the 87-byte asset, from no bytes up to the whole, so the data ends once
    // inside or beside each field.
    for (size_t cut = 0; cut <= good.b.size(); ++cut) {
        Configs::Release();
        std::vector<unsigned char> part(good.b.begin(), good.b.begin() + static_cast<std::ptrdiff_t>(cut));
        ConfigManager::LoadBytes(part);
    }
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    uint32_t state = 12345;
    for (int round = 0; round < 200; ++round) {
        Configs::Release();
        std::vector<unsigned char> noise(static_cast<size_t>(round) * 3);
        for (auto& byte : noise) {
            state = state * 1664525u + 1013904223u;
            // Takes the top byte because the low bits of a generator that wraps at a power of two
            // repeat after a short cycle.
            byte = static_cast<unsigned char>(state >> 24);
        }
        // A plausible header in front of the noise, so that row parsers run on it too.
        Bytes asset;
        // The length matches the noise, so the record is accepted and its content reaches the row
        // parser. Rounds alternate between the two tables, with 0 to 597 bytes of noise.
        asset.Str(round % 2 ? "guideblock" : "propsitem").Int(1).Int(static_cast<int32_t>(noise.size()));
        asset.b.insert(asset.b.end(), noise.begin(), noise.end());
        ConfigManager::LoadBytes(asset.b);
        // The same bytes without a header, so the record walk itself meets random names and
        // lengths.
        ConfigManager::LoadBytes(noise);
    }
    // Results are ignored above: getting here without a crash or an escaped exception is the
    // check.
    SUCCEED();
}

TEST(ByteArray, ReadsLittleEndianAndRefusesEndOfData) {
    float f = 1.5f;
    uint32_t fu;
    // Copies the bit pattern, so the expected bytes do not come from the reader under test.
    std::memcpy(&fu, &f, 4);
    double d = -2.25;
    uint64_t du;
    std::memcpy(&du, &d, 8);
    Bytes b;
    b.Byte(0xfe).Int(-2).Int(static_cast<int32_t>(fu)).Str("héllo");
    b.Int(static_cast<int32_t>(du & 0xffffffffu)).Int(static_cast<int32_t>(du >> 32));  // low word first
    ByteArray a(b.b);
    // The byte comes back unsigned, as 254 and not as -2.
    EXPECT_EQ(a.ReadByte(), 0xfe);
    EXPECT_EQ(a.ReadInt(), -2);
    EXPECT_EQ(a.ReadFloat(), 1.5f);
    EXPECT_EQ(a.ReadUTF(), "héllo");
    EXPECT_EQ(a.ReadDouble(), -2.25);
    // The reads above used up exactly what was written, so the reads that follow start at the end
    // of the data and must throw.
    EXPECT_FALSE(a.ReadAvailable());
    EXPECT_THROW(a.ReadByte(), ConfigReadError);
    EXPECT_THROW(a.ReadInt(), ConfigReadError);
    EXPECT_THROW(a.ReadBytes(-1), ConfigReadError);
    ByteArray shortRead(Bytes().Int(1).Int(2).b);
    // Unlike ReadInt, which throws when data runs out, ReadBytes returns what is left: 8 bytes for
    // a request of 100. A negative count is refused.
    EXPECT_EQ(shortRead.ReadBytes(100).size(), 8u);  // fewer bytes when fewer remain
}

}  // namespace
