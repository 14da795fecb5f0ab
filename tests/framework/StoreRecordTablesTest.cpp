#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "framework/store/StoreRoot.h"
#include "framework/store/StoreSerializer.h"
#include "tests/fixtures/ScopedTimeZone.h"

// The record tables against a save written by the hand-listed records they replaced: every field of every record
// holds a value other than its default there (texts with quotes and characters beyond ASCII, a null list, 64-bit
// timers, date-times with fractions, a saved game token with nested lists, objects and a null).
namespace {
using Store::Json;
using Store::StoreRoot;
using Store::StoreSerializer;

std::string Golden() {
    std::ifstream in(BLOCKPUZZLE_SOURCE_DIR "/tests/fixtures/data/StoreGolden.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(StoreRecordTables, ReadAndWriteASaveFromBeforeTheTablesByteForByte) {
    ScopedTimeZone tz{"CST-8"};  // the zone the save was written in
    const std::string golden = Golden();
    ASSERT_GT(golden.size(), 5000u);
    std::string error;
    auto root = StoreSerializer::TryDecode(golden, &error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(StoreSerializer::Encode(*root), golden);
    // A few fields read through the tables, not only passed along.
    EXPECT_EQ(root->Props->DyeCount, 20099);
    EXPECT_EQ(root->Timer->RoundTimer, int64_t{9007199254740993});
    EXPECT_FALSE(root->Shop->Gifts.has_value());
    EXPECT_EQ(root->Question->StrAnswers, (std::vector<std::string>{"a", "", "b\nc"}));
    EXPECT_EQ(root->Common->InstallVersion, std::string("1.2.2"));
    EXPECT_EQ(root->Play->PlayToken["Blocks"][0]["Elements"][0]["Color"], 2);
}

// Each table names every key once, and its reset values suit the fields' types.
template <typename Record>
void CheckTable(const char* name) {
    SCOPED_TRACE(name);
    std::set<std::string> keys;
    for (const auto& field : Record::Fields()) {
        EXPECT_TRUE(keys.insert(field.Key).second) << "key twice: " << field.Key;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(std::declval<Record&>().*member)>;
                EXPECT_TRUE(Store::ResetFits<T>(field.Reset)) << field.Key;
            },
            field.Member);
    }
    Record record;
    Json out = Json::object();
    record.ToJson(out);
    EXPECT_EQ(out.size(), keys.size());
}

TEST(StoreRecordTables, EveryTableIsConsistent) {
    CheckTable<Store::AnalyzeData>("Analyze");
    CheckTable<Store::CommonData>("Common");
    CheckTable<Store::GameData>("Game");
    CheckTable<Store::GuideData>("Guide");
    CheckTable<Store::LevelData>("Level");
    CheckTable<Store::PlayData>("Play");
    CheckTable<Store::PropsData>("Props");
    CheckTable<Store::QuestionData>("Question");
    CheckTable<Store::RandomData>("Random");
    CheckTable<Store::RateUsData>("RateUs");
    CheckTable<Store::SettingsData>("Settings");
    CheckTable<Store::ShopData>("Shop");
    CheckTable<Store::StarData>("Star");
    CheckTable<Store::TaskData>("Task");
    CheckTable<Store::TimerData>("Timer");
}

}  // namespace
