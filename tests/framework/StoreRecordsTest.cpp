/*
 * Checks how saved records are read, written and reset, driven by one table per record that lists
 * its keys with two expected values. A record that is present but lacks a key keeps the value from
 * construction, while a record missing from the save is reset, and the two often differ. Each
 * table is wrapped in a RecordCase, and four parameterised tests run over every case by decoding
 * text, writing the root back to JSON and comparing. A final test covers the saved game token,
 * whose reset keeps some of its contents. A new field needs a row at the position where the record
 * writes it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/store/StoreRoot.h"
#include "framework/store/StoreSerializer.h"
#include "framework/util/DateTime.h"
#include "puzzle/model/PlayToken.h"
#include "tests/fixtures/ScopedTimeZone.h"

// Every saved record, field by field: the value a stored record keeps when it lacks the key (or holds null),
// and the value a new (reset) record gets. Values are JSON texts as the save file holds them.
namespace {
using Store::Json;
using Store::StoreRoot;
using Store::StoreSerializer;

// Markers for reset values that are not fixed texts.
// What a reset leaves of the saved game: the model's empty token.
constexpr const char* kEmptyPlayToken =
    R"({"HasData":false,"Grid":[],"UseBlock":{"IsAlone":false,"ShapeId":-1,"FillX":0,"FillY":0,"Type":0,)"
    R"("RotateDir":0,"Elems":[],"BirthType":0},"PreBlock":{"IsAlone":false,"ShapeId":-1,"FillX":0,"FillY":0,)"
    R"("Type":0,"RotateDir":0,"Elems":[],"BirthType":0},"NextBlock":{"IsAlone":false,"ShapeId":-1,"FillX":0,)"
    R"("FillY":0,"Type":0,"RotateDir":0,"Elems":[],"BirthType":0},"HolderBlock":{"IsAlone":false,"ShapeId":-1,)"
    R"("FillX":0,"FillY":0,"Type":0,"RotateDir":0,"Elems":[],"BirthType":0},"HasUseBlock":false,)"
    R"("HasPreBlock":false,"HasNextBlock":false,"HasHolderBlock":false,"Version":""})";
// The three markers are not valid JSON, so a test has to compare against them before it passes a
// reset value to Json::parse, which would throw.
constexpr const char* kUnchanged = "<unchanged>";  // Reset keeps the field; a new record holds the absent value
constexpr const char* kNow = "<now>";              // the local time of the reset
constexpr const char* kVersion = "<version>";      // the running application's version

// One row: the key, the value after decoding a record without that key, and the value after a
// reset.
struct FieldCase {
    const char* field;
    // Plain JSON text, so a string carries its own escaped quotes and null is a possible value.
    const char* absent;
    // Either JSON text or one of the markers.
    const char* reset;
};

// Row order is part of the expectation. FillBlockInitRotate shows the two columns at work:
// {"Analyze":{}} reads it as 0, while {} resets the record and gives -1.
const FieldCase kAnalyzeDataFields[] = {
    {"FirstDragAfterGuideDrag", "false", "false"},
    {"FirstDragAfterGuideDragFinish", "false", "false"},
    {"GameCount", "0", "0"},
    {"GameCountDay", "0", "0"},
    {"SwitchNextRound", "0", "0"},
    {"SwitchRound", "false", "false"},
    {"ShowSwitchRound", "false", kUnchanged},
    {"RotateRound", "false", "false"},
    {"MergeRound", "false", "false"},
    {"BombRound", "false", "false"},
    {"NextRotateRound", "false", "false"},
    {"GoUpRound", "0", "0"},
    {"ElimCountRound", "0", "0"},
    {"DyeProgressRound", "false", "false"},
    {"BombStarsRound", "0", "0"},
    {"FillPosX", "0", kUnchanged},
    {"FillPosY", "0", kUnchanged},
    {"FillBlocks", "0", "0"},
    {"FillBlockId", "0", "0"},
    {"FillBlockInitRotate", "0", "-1"},
    {"FillBlockGenType", "0", "0"},
    {"FillBlockPos", "0", kUnchanged},
    {"FillBlockHeight", "0", "0"},
    {"HeightBeforeGoUp", "0", "0"},
    {"PropsIdRound", "0", "0"},
    {"IsLvUpRound", "false", kUnchanged},
    {"IsFirstRound", "false", "true"},
    {"TimeOutRound", "false", "false"},
    {"HintTypeRound", "0", kUnchanged},
    {"DyeingRound", "0", "0"},
    {"DyeingBlockRound", "0", "0"},
    {"ToHolderType", "0", "0"},
    {"ShowHolderGuide", "false", "false"},
    {"SkyFillRound", "false", "false"},
    {"UIOperateRound", "[]", "[]"},
    {"GoUpIdRound", "[]", "[]"},
    {"CurLvRound", "0", "0"},
    {"CurLvElim", "0", "0"},
    {"CurLvCombos", "0", "0"},
    {"CurLvCombos2S", "0", "0"},
    {"CurLvCombos3S", "0", "0"},
    {"CurLvCombos4S", "0", "0"},
    {"CurLvCombos5S", "0", "0"},
    {"CurLvHammers", "0", "0"},
    {"CurLvDyes", "0", "0"},
    {"CurLvElimGroups", "0", "0"},
    {"CurLvRevive", "false", "false"},
    {"CurLvTimeOutRound", "0", "0"},
    {"CurLvMerge", "0", "0"},
    {"CurLvBomb", "0", "0"},
    {"CurLvSwitch", "0", "0"},
    {"CurLvHolder", "0", "0"},
    {"CurLvGoUp", "0", "0"},
    {"CurLvDyeing", "0", "0"},
    {"CurLvDyeBlocks", "0", "0"},
    {"CurLvDyeProgress", "0", "0"},
    {"GameRound", "0", "0"},
    {"GameElim", "0", "0"},
    {"GameCombos", "0", "0"},
    {"GameCombos2S", "0", "0"},
    {"GameCombos3S", "0", "0"},
    {"GameCombos4S", "0", "0"},
    {"GameCombos5S", "0", "0"},
    {"GameHammers", "0", "0"},
    {"GameDyes", "0", "0"},
    {"GameElimGroups", "0", "0"},
    {"GameFillGroupId", "0", "1"},
    {"GameFailUseDataType", "0", "1"},
    {"GameMerge", "0", "0"},
    {"GameBomb", "0", "0"},
    {"GameMergeRound", "0", "0"},
    {"GameBombRound", "0", "0"},
    {"GameSwitch", "0", "0"},
    {"GameHolder", "0", "0"},
    {"GameHolderShow", "0", "0"},
    {"GameHolderOut", "0", "0"},
    {"LastDayGames", "0", "0"},
    {"LastDayElim", "0", "0"},
    {"LastDayCombos", "0", "0"},
    {"LastDayCombos2S", "0", "0"},
    {"LastDayCombos3S", "0", "0"},
    {"LastDayCombos4S", "0", "0"},
    {"LastDayCombos5S", "0", "0"},
    {"LastDayHammers", "0", "0"},
    {"LastDayDyes", "0", "0"},
    {"LastDayElimGroups", "0", "0"},
    {"LastDayRevives", "0", "0"},
    {"LastDayStars", "0", "0"},
    {"LastDayBestScore", "0", "0"},
    {"LastDayBreakRecords", "0", "0"},
    {"CanReview", "false", "false"},
    {"StarChestCountDay", "0", "0"},
    {"FreeChestCountDay", "0", "0"},
    {"MergeCountDay", "0", "0"},
    {"BombCountDay", "0", "0"},
    {"TotalCombos2S", "0", "0"},
    {"TotalCombos3S", "0", "0"},
    {"TotalCombos4S", "0", "0"},
    {"TotalCombos5S", "0", "0"},
    {"ElimRoundsInFiveRound", "0", "0"},
};

// Absent values here are the earliest date and null, whereas a reset fills in the current time and
// the running version. An old save without these keys is thus not mistaken for a new installation.
const FieldCase kCommonDataFields[] = {
    {"InstallTime", "\"0001-01-01T00:00:00\"", kNow},
    {"InstallVersion", "null", kVersion},
    {"IsFirstSession", "true", "true"},
    {"LastDayTime", "0", "0"},
    {"PlayDays", "0", "0"},
    {"LiveDays", "0", "0"},
    {"IsLiveDay", "false", "false"},
    {"FailCount", "0", "0"},
    {"IsShowBanner", "false", "false"},
    {"HasSendResolution", "false", "false"},
    {"ShowGameFailCount", "0", "0"},
    {"MigratedPushComplete", "false", "false"},
};

// Both columns agree in every row, so this record reads the same whether it is empty or missing.
const FieldCase kGameDataFields[] = {
    {"CanRevive", "true", "true"},
    {"GameFail", "false", "false"},
    {"GameEnd", "false", "false"},
    {"Combos", "0", "0"},
    {"Floor", "0", "0"},
    {"BombStars", "0", "0"},
    {"BombNum", "0", "0"},
};

// The two RoundAfter...HintShow counters begin at 10 after a reset but read as 0 when absent, and
// the two NoElim and NoSpikes rounds at -1 against 0.
const FieldCase kGuideDataFields[] = {
    {"SkipGuide", "false", "false"},
    {"HasDragGuided", "false", "false"},
    {"HasRotateGuided", "false", "false"},
    {"HasMergeGuided", "false", "false"},
    {"HasStarChestGuided", "false", "false"},
    {"HasHammerGuided", "false", "false"},
    {"HasDyeGuided", "false", "false"},
    {"HasElimGroupGuided", "false", "false"},
    {"HasNextGuided", "false", "false"},
    {"HasLevelChestGuided", "false", "false"},
    {"HasHammerAnimGuided", "false", "false"},
    {"HasDyeAnimGuided", "false", "false"},
    {"HasElimGroupAnimGuided", "false", "false"},
    {"HasShopAdGuided", "false", "false"},
    {"HasGenerateAfterDrag1", "false", "false"},
    {"HasGenerateAfterDrag2", "false", "false"},
    {"HasHolderGuide", "false", "false"},
    {"HasBombStarGuided", "false", "false"},
    {"ElimHintShowNum", "0", "0"},
    {"RotateHintShowNum", "0", "0"},
    {"NoElimNum", "0", "0"},
    {"NoRotateNum", "0", "0"},
    {"RoundAfterElimHintShow", "0", "10"},
    {"RoundAfterRotateHintShow", "0", "10"},
    {"ShowHintAfterDragGuide", "3", "3"},
    {"ShowHintAfterRotateGuide", "2", "2"},
    {"RoundAfterRotateGuide", "0", "0"},
    {"ShowGuidePlayHintNum", "0", "0"},
    {"FirstLightningRound", "0", kUnchanged},
    {"HasFirstLightningHint", "false", "false"},
    {"HasFirstHighFillHint", "false", "false"},
    {"NoElimGuideShowRound", "0", "-1"},
    {"NoSpikesGuideShowRound", "0", "-1"},
    {"ClickMatchColorHelp", "false", "false"},
    {"ClickSpikeHelp", "false", "false"},
    {"ClickHolderHelp", "false", "false"},
    {"ClickBombHelp", "false", "false"},
    {"ClickScoreHelp", "false", kUnchanged},
    {"NewUserProjectGoUp", "false", "false"},
};

// StartIndex and StartBestScore differ between the columns: 0 and 0 when absent, -1 and 1000 after
// a reset.
const FieldCase kLevelDataFields[] = {
    {"CurLevel", "1", "1"},
    {"CurScore", "0", "0"},
    {"LastScore", "0", "0"},
    {"CurChestLevel", "0", "0"},
    {"StartLv", "1", "1"},
    {"StartIndex", "0", "-1"},
    {"StartBestScore", "0", "1000"},
    {"NextChestLevel", "0", "0"},
    {"LevelChestUnlock", "false", "false"},
    {"BestScore", "0", "0"},
    {"IsBreakRecord", "true", "true"},
    {"IsLastBreakRecord", "true", "true"},
    {"LastBestScoreCount", "0", kUnchanged},
    {"BreakRecordCountDay", "0", "0"},
    {"TotalScoreDay", "0", "0"},
};

// An absent token stays an empty object, but a reset writes the model's full empty token with all
// its blocks.
const FieldCase kPlayDataFields[] = {
    {"RotateUnlock", "false", "false"},
    {"NextUnlock", "false", "false"},
    {"NoHintRound", "0", "0"},
    {"RoundAfterHintShow", "0", "0"},
    {"HintShowNum", "0", kUnchanged},
    {"FillScore", "0", "0"},
    {"GoodJobRounds", "0", "0"},
    {"MaxGoodJobRounds", "0", "0"},
    {"IsPlayHintDelay", "false", "false"},
    {"MergeUnlock", "false", "false"},
    {"BombStarUnlock", "false", "false"},
    {"NextClickNum", "0", "0"},
    {"NextShowNum", "0", "0"},
    {"LightningCD", "0", "1"},
    {"DealVersion130", "false", "false"},
    {"LowScore", "false", kUnchanged},
    {"PlayToken", "{}", kEmptyPlayToken},
};

// Here the absent value is the larger one: a record without HammerCount reads 3, a reset one -1.
const FieldCase kPropsDataFields[] = {
    {"HammerCount", "3", "-1"},
    {"DyeCount", "1", "-1"},
    {"ElimGroupCount", "1", "-1"},
    {"StarCount", "0", "0"},
    {"LifeCount", "-1", "-1"},
    {"CoinCount", "-1", "-1"},
    {"HammerUnlock", "false", "false"},
    {"DyeUnlock", "false", "false"},
    {"ElimGroupUnlock", "false", "false"},
    {"StarUnlock", "false", "false"},
    {"ReviveUnlock", "false", "false"},
};

// Null and an empty list are distinct: absent answer lists are written back as null, reset ones as
// [].
const FieldCase kQuestionDataFields[] = {
    {"Feedback", "\"\"", "\"\""},
    {"Sex", "\"\"", "\"\""},
    {"Age", "\"\"", "\"\""},
    {"HadQuestion", "false", "false"},
    {"Answers", "null", "[]"},
    {"StrAnswers", "null", "[]"},
    {"ShowQuestion", "false", "false"},
    {"SendNewUserQuestion", "false", "false"},
    {"ShowLowQuestion", "false", "false"},
    {"ShowHighQuestion", "false", "false"},
    {"ShowReturnQuestion", "false", "false"},
};

const FieldCase kRandomDataFields[] = {
    {"PlayRandomSeed", "0", "-1"},
    {"GameStartSeed", "0", "-1"},
};

const FieldCase kRateUsDataFields[] = {
    {"HasCommitRateUs", "false", "false"},
    {"ShowRateUs", "false", "false"},
    {"ShowRateUsCount", "0", "0"},
};

// A partial settings record reads its missing switches as off, while a missing record turns all
// four on.
const FieldCase kSettingsDataFields[] = {
    {"IsVibrate", "false", "true"},
    {"IsAudio", "false", "true"},
    {"IsNotifyOn", "false", "true"},
    {"HasPlayHint", "false", "true"},
};

// ShopAdUnlock survives a reset, the only row of this record that does.
const FieldCase kShopDataFields[] = {
    {"Gifts", "null", "[]"},
    {"ShopUnlock", "false", "false"},
    {"ShopAdUnlock", "false", kUnchanged},
    {"AdTimes", "\"0001-01-01T00:00:00\"", kNow},
};

const FieldCase kStarDataFields[] = {
    {"ChestLevel", "1", "1"},
    {"TodayStar", "0", "0"},
    {"CanReset", "false", "false"},
};

// After a reset every count is -2, not 0, so a count of zero can be told from one that was reset.
const FieldCase kTaskDataFields[] = {
    {"RedTaskNum", "0", "-2"},
    {"YellowTaskNum", "0", "-2"},
    {"BlueTaskNum", "0", "-2"},
    {"RotateTaskNum", "0", "-2"},
    {"ScoreTaskNum", "0", "-2"},
};

// Only TodayTimer and Timer reset to -1; the other numeric rows reset to 0.
const FieldCase kTimerDataFields[] = {
    {"RoundTimer", "0", "0"},
    {"LvTimer", "0", "0"},
    {"GameTimer", "0", "0"},
    {"TodayTimer", "0", "-1"},
    {"FailToStartTimer", "\"0001-01-01T00:00:00\"", kNow},
    {"Timer", "0", "-1"},
    {"RoundS", "0", "0"},
    {"LvTimeS", "0", "0"},
    {"GameTimeS", "0", "0"},
    {"TodayTimeS", "0", "0"},
    {"LastTodayTimeS", "0", "0"},
    {"LastTodayTotalTimeS", "0", "0"},
};
// Pairs a record's key in the save's top-level object with its table. The span owns nothing and
// relies on the tables living for the whole program.
struct RecordCase {
    const char* key;
    std::span<const FieldCase> fields;
};

// A record is tested only if it is listed here. The key also becomes part of the test name, so it
// must be unique and hold only characters that are valid there.
const RecordCase kRecords[] = {
    {"Analyze", kAnalyzeDataFields}, {"Common", kCommonDataFields},     {"Game", kGameDataFields},
    {"Guide", kGuideDataFields},     {"Level", kLevelDataFields},       {"Play", kPlayDataFields},
    {"Props", kPropsDataFields},     {"Question", kQuestionDataFields}, {"Random", kRandomDataFields},
    {"RateUs", kRateUsDataFields},   {"Settings", kSettingsDataFields}, {"Shop", kShopDataFields},
    {"Star", kStarDataFields},       {"Task", kTaskDataFields},         {"Timer", kTimerDataFields},
};

// GoogleTest finds this by argument type and prints the key instead of the raw bytes of the
// struct.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.key; }

class StoreRecords : public ::testing::TestWithParam<RecordCase> {
protected:
    // The record's JSON object after decoding `text`.
    static Json RecordAfterDecoding(const std::string& text, const char* key) {
        // Goes through the whole root in both directions, so the result is what a real load
        // followed by a save would write for this record.
        auto root = StoreSerializer::TryDecode(text);
        EXPECT_TRUE(root) << text;
        // ASSERT cannot be used in a function that returns a value, so a failed decode is reported
        // above and a null JSON value is handed back.
        if (!root) return Json();
        Json all;
        root->ToJson(all);
        return all[key];
    }

    // A value of the same kind as `v` that differs from it.
    static Json Different(const Json& v, const std::string& field) {
        // Flipping is enough for a boolean because the last test starts from the reset value and
        // needs a value unlike that one. It may equal the absent value, as with IsVibrate, which
        // goes from true to false.
        if (v.is_boolean()) return !v.get<bool>();
        // Adding 17 also avoids the absent value in these tables: HammerCount goes from -1 to 16,
        // not 3, and StartBestScore from 1000 to 1017, not 0.
        if (v.is_number_integer()) return v.get<int64_t>() + 17;
        if (v.is_array() || v.is_null()) {
            // An empty list does not show what its elements are, so the one list of texts is
            // recognised by name; a list of numbers would not decode into it.
            return field == "StrAnswers" ? Json::array({"a", "é"}) : Json::array({4, 5});
        }
        if (v.is_string()) {
            // Dates are stored as strings and are told apart by whether they parse. The +08:00
            // offset matches the zone set for the fixture, so the date is written back with the
            // same text.
            if (Utils::DateTime::ParseIso8601(v.get<std::string>())) return "2023-06-07T08:09:10.5+08:00";
            return "text ✓";
        }
        // A partial token is enough: a reset clears HasData and writes the full set of keys, so
        // the result cannot equal this object.
        if (v.is_object()) return Json::object({{"HasData", true}, {"Version", "1.2.3"}});
        return v;
    }

    // Dates are written with the local offset, so the zone has to be the same on every machine. In
    // this notation CST-8 means eight hours ahead of UTC.
    ScopedTimeZone _tz{"CST-8"};
};

TEST_P(StoreRecords, WritesExactlyTheTableFieldsInOrder) {
    // The text holds no record at all, so this also shows that a missing record is written in full
    // on the next save.
    Json record = RecordAfterDecoding("{}", GetParam().key);
    std::vector<std::string> keys, expected;
    for (const auto& item : record.items()) keys.push_back(item.key());
    for (const auto& f : GetParam().fields) expected.push_back(f.field);
    // Comparing whole vectors catches a missing key, an extra one and a wrong position. It relies
    // on Json keeping insertion order, as the tables are not alphabetical.
    EXPECT_EQ(keys, expected);
}

TEST_P(StoreRecords, AbsentAndNullFieldsKeepConstructorValues) {
    const char* key = GetParam().key;
    // For Random the two texts become {"Random":{}} and
    // {"Random":{"PlayRandomSeed":null,"GameStartSeed":null}}, and both must give 0 for each seed,
    // not the reset value -1.
    Json allNull = Json::object();
    for (const auto& f : GetParam().fields) allNull[f.field] = nullptr;
    // The inner braces hold a string followed by a value, which the JSON library turns into an
    // object with one key and not into an array.
    std::string withNulls = Json{{key, allNull}}.dump();
    std::string empty = std::string("{\"") + key + "\":{}}";
    for (const std::string& text : {empty, withNulls}) {
        Json record = RecordAfterDecoding(text, key);
        for (const auto& f : GetParam().fields) {
            // Both sides are compared as parsed values, so spacing in the tables does not matter.
            EXPECT_EQ(record[f.field], Json::parse(f.absent)) << key << "." << f.field << " from " << text;
        }
    }
}

TEST_P(StoreRecords, MissingRecordGetsResetValues) {
    const char* key = GetParam().key;
    // The clock is read on both sides of the decode because the reset happens inside it, and the
    // exact moment cannot be known.
    Utils::DateTime before = Utils::DateTime::Now();
    Json record = RecordAfterDecoding("{}", key);
    Utils::DateTime after = Utils::DateTime::Now();
    for (const auto& f : GetParam().fields) {
        const Json& got = record[f.field];
        // Copied into a std::string so that the marker comparisons below look at characters and
        // not at pointers.
        std::string reset = f.reset;
        if (reset == kUnchanged) {
            // A reset skips this field, so what remains is the value the constructor gave it.
            EXPECT_EQ(got, Json::parse(f.absent)) << key << "." << f.field;
        } else if (reset == kNow) {
            auto t = Utils::DateTime::ParseIso8601(got.get<std::string>());
            ASSERT_TRUE(t) << got;
            // The text keeps whole ticks, so the time lies between the two clock readings.
            EXPECT_LE(before, *t) << key << "." << f.field;
            EXPECT_LE(*t, after) << key << "." << f.field;
        } else if (reset == kVersion) {
            EXPECT_EQ(got, BLOCKPUZZLE_VERSION) << key << "." << f.field;
        } else {
            EXPECT_EQ(got, Json::parse(f.reset)) << key << "." << f.field;
        }
    }
}

TEST_P(StoreRecords, ResetKeepsOnlyTheUnchangedFields) {
    const char* key = GetParam().key;
    // A stored record in which every field differs from both of its defaults.
    Json changed = RecordAfterDecoding("{}", key);
    // Starts from the reset values. FillBlocks, for example, goes from 0 to 17 and should return
    // to 0, while FillPosX also goes to 17 and should stay there.
    for (auto& item : changed.items()) item.value() = Different(item.value(), item.key());
    auto root = StoreSerializer::TryDecode(Json{{key, changed}}.dump());
    ASSERT_TRUE(root);
    Json before;
    root->ToJson(before);
    // Guards the check after the reset: if a changed value had not been loaded, finding it gone
    // later would prove nothing.
    EXPECT_EQ(before[key], changed) << "every changed value is read back as written";

    root->Reset();
    Json after;
    root->ToJson(after);
    for (const auto& f : GetParam().fields) {
        bool kept = after[key][f.field] == changed[f.field];
        // Works in both directions: a marked field that gets reset fails, and so does an unmarked
        // field that keeps its changed value.
        EXPECT_EQ(kept, std::string(f.reset) == kUnchanged) << key << "." << f.field;
    }
}

// The generator names each instance after its record, so a single record can be selected with a
// test filter.
INSTANTIATE_TEST_SUITE_P(AllRecords, StoreRecords, ::testing::ValuesIn(kRecords),
                         [](const auto& param) { return std::string(param.param.key); });

// The reset rebuilds the token from the model and carries over only three values: the version and
// the rotation of the use and holder blocks.
TEST(StoreRecordsPlay, ResetIsTheModelsTokenResetKeepingVersionAndPanelTurns) {
    Store::PlayData play;
    play.PlayToken = Json{{"HasData", true},
                          {"Grid", Json::array({Json{{"ShapeId", 3}, {"FillX", 2}}})},
                          {"UseBlock", Json{{"ShapeId", 5}, {"RotateDir", 3}, {"Type", 2}}},
                          {"HolderBlock", Json{{"RotateDir", 1}}},
                          {"HasUseBlock", true},
                          {"Version", "1.4.0"}};
    play.Reset();
    // Everything not copied below is expected at its default, so ShapeId 5, Type 2, the grid entry
    // and both flags set above must be gone.
    Data::Play::PlayToken expected;
    expected.Version = "1.4.0";
    expected.UseBlock.RotateDir = 3;
    expected.HolderBlock.RotateDir = 1;
    EXPECT_EQ(play.PlayToken, expected.ToJson());

    // A token that is not one at all becomes a new empty token.
    play.PlayToken = Json{{"Grid", "not a list"}, {"Version", "1.4.0"}};
    play.Reset();
    // The grid is a text, so the token as a whole cannot be read. Its version is dropped as well,
    // although that key alone would have been readable.
    EXPECT_EQ(play.PlayToken, Data::Play::PlayToken{}.ToJson());
}

}  // namespace
