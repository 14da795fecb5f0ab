/*
 * Checks how saved-state JSON becomes a StoreRoot tree and goes back to text, and how StoreFile
 * scrambles such text. Decoding has two entrances: TryDecode returns null and fills an error
 * message on bad input, while Decode falls back to a tree with reset values. Several tests decode
 * a text, look at single fields, then encode the tree again to check the written form. The
 * round-trip test works on the shared StoreRoot::Inst, so it calls Create before touching it and
 * Release at the end. The scramble tests need no tree and work on plain strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/store/StoreFile.h"
#include "framework/store/StoreRoot.h"
#include "framework/store/StoreSerializer.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ScopedTimeZone.h"

namespace {
using Store::Json;
using Store::StoreFile;
using Store::StoreRoot;
using Store::StoreSerializer;

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. A failure is
// recorded with the text, but null is still returned, and callers dereference the result at once,
// so pass text that is expected to decode.
std::unique_ptr<StoreRoot> Decoded(const std::string& text) {
    auto root = StoreSerializer::TryDecode(text);
    EXPECT_TRUE(root) << text;
    return root;
}

TEST(StoreSerializer, StoredRecordsKeepConstructorValuesNewRecordsGetResetValues) {
    // Both records are present but incomplete. Keys they lack keep the constructor's values, so
    // HammerCount is 3 and IsAudio is false, while StarCount takes the stored 4.
    auto stored = Decoded(R"({"Props":{"StarCount":4},"Settings":{"IsVibrate":true}})");
    EXPECT_EQ(stored->Props->HammerCount, 3);
    EXPECT_EQ(stored->Props->DyeCount, 1);
    EXPECT_EQ(stored->Props->StarCount, 4);
    EXPECT_TRUE(stored->Settings->IsVibrate);
    EXPECT_FALSE(stored->Settings->IsAudio);

    // With no records in the text, the same fields get reset values instead: HammerCount is -1,
    // not 3, and IsAudio is true, not false. Merging the two sets of defaults would change what an
    // incomplete save loads as.
    auto fresh = Decoded("{}");
    EXPECT_EQ(fresh->Props->HammerCount, -1);
    EXPECT_TRUE(fresh->Settings->IsAudio);
    EXPECT_TRUE(fresh->Settings->IsVibrate && fresh->Settings->IsNotifyOn && fresh->Settings->HasPlayHint);
}

TEST(StoreSerializer, NullListsStayAsTheConstructorLeftThem) {
    auto root = Decoded(R"({"Question":{"Answers":null,"StrAnswers":["x"]},"Analyze":{"UIOperateRound":null},
                           "Shop":{"Gifts":[7,8]}})");
    // Answers is an optional and can hold no value at all, whereas UIOperateRound is a plain list
    // whose constructed state is empty. The same null in the text therefore ends up as two
    // different states.
    EXPECT_FALSE(root->Question->Answers.has_value());
    ASSERT_TRUE(root->Question->StrAnswers.has_value());
    EXPECT_EQ(*root->Question->StrAnswers, std::vector<std::string>{"x"});
    EXPECT_TRUE(root->Analyze->UIOperateRound.empty());
    EXPECT_EQ(root->Shop->Gifts, (std::vector<int32_t>{7, 8}));

    // A list that holds no value is written as null, not as an empty list.
    Json written = Json::parse(StoreSerializer::Encode(*root));
    EXPECT_TRUE(written["Question"]["Answers"].is_null());
    EXPECT_EQ(written["Analyze"]["UIOperateRound"], Json::array());
}

TEST(StoreSerializer, WritesCompactJsonWithNullsAndIgnoresUnknownKeys) {
    // Version comes after Props here on purpose: the encoded text must still begin with Version,
    // so the order of keys is the writer's and not the input's.
    auto root = Decoded(R"({"Extra":{"A":1},"Props":{"HammerCount":9,"Gone":true},"Version":1,
                           "Common":{"InstallVersion":null}})");
    EXPECT_EQ(root->Props->HammerCount, 9);
    EXPECT_FALSE(root->Common->InstallVersion.has_value());

    std::string text = StoreSerializer::Encode(*root);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
    // Searching backwards from position 0 can match nowhere but at the very start, which makes
    // this a prefix test.
    EXPECT_EQ(text.rfind("{\"Version\":1,\"Analyze\":{", 0), 0u) << text.substr(0, 40);
    EXPECT_NE(text.find("\"InstallVersion\":null"), std::string::npos);
    EXPECT_EQ(text.find("Extra"), std::string::npos);
}

TEST(StoreSerializer, RoundTripsEveryKindOfValue) {
    // POSIX zone strings count the offset westwards, so CST-8 means eight hours ahead of UTC. This
    // gives the +08:00 expected below whatever zone the machine uses.
    ScopedTimeZone tz("CST-8");
    StoreRoot::Create();
    StoreRoot& root = *StoreRoot::Inst;
    // A tick is 100 nanoseconds, so 7 ms plus 8 ticks is 0.0070008 s. All seven decimals are
    // needed to write it, and a writer that stopped at milliseconds would lose the 8.
    root.Common->InstallTime = Utils::DateTime(2024, 2, 3, 4, 5, 6, 7, Utils::DateTimeKind::Local).AddTicks(8);
    root.Common->InstallVersion = "1.3.0";
    // Nine billion does not fit in 32 bits, so a narrowing anywhere on the way out or back would
    // show.
    root.Timer->GameTimer = 9'000'000'000LL;
    root.Question->Feedback = "très bien 👍";
    root.Question->StrAnswers = std::vector<std::string>{"a", "b"};
    root.Analyze->FillBlockPos = 3;
    root.Play->PlayToken = Json{{"HasData", true}, {"Grid", Json::array({Json{{"ShapeId", 5}}})}};

    std::string text = StoreSerializer::Encode(root);
    EXPECT_NE(text.find("\"InstallTime\":\"2024-02-03T04:05:06.0070008+08:00\""), std::string::npos);
    auto back = Decoded(text);
    // Comparing the two texts covers the fields that are not checked one by one, such as PlayToken
    // and the non-ASCII feedback.
    EXPECT_EQ(StoreSerializer::Encode(*back), text);
    EXPECT_EQ(back->Common->InstallTime, root.Common->InstallTime);
    EXPECT_EQ(back->Common->InstallTime.Kind(), Utils::DateTimeKind::Local);
    EXPECT_EQ(back->Timer->GameTimer, 9'000'000'000LL);
    StoreRoot::Release();
}

TEST(StoreSerializer, TextsThatAreNotASavedStateFailToDecode) {
    // The list goes from the outside in: a root that is not an object, broken syntax, a record of
    // the wrong type, then single values. 3.5 has a fraction, 4294967296 is 2^32 and would become
    // 0 if cut to 32 bits, and a null is refused inside a number list although it is accepted in
    // place of a whole list.
    const char* bad[] = {
        "null", "[1,2]", "5", "{\"Props\":", "not json", "{\"Props\":5}", "{\"Props\":{\"HammerCount\":\"x\"}}",
        "{\"Props\":{\"HammerCount\":3.5}}", "{\"Props\":{\"HammerCount\":4294967296}}",
        "{\"Common\":{\"InstallTime\":\"yesterday\"}}", "{\"Shop\":{\"Gifts\":[1,null]}}",
        "{\"Play\":{\"PlayToken\":[]}}",
    };
    for (const char* text : bad) {
        // Declared inside the loop so that a message left by an earlier text cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_FALSE(StoreSerializer::TryDecode(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Decode never fails: it falls back to a new tree with reset values.
    LogCapture log;
    auto root = StoreSerializer::Decode(std::string("{\"Props\":"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Props->HammerCount, -1);
    EXPECT_TRUE(log.Contains("[StoreSerializer]"));
    for (const auto& none : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto fresh = StoreSerializer::Decode(none);
        ASSERT_TRUE(fresh);
        // IsAudio tells the two defaults apart: the reset value is true, the constructor's is
        // false.
        EXPECT_TRUE(fresh->Settings->IsAudio);
    }
    // A whole float is accepted as an integer.
    EXPECT_EQ(Decoded("{\"Props\":{\"HammerCount\":4.0}}")->Props->HammerCount, 4);
}

TEST(StoreSerializer, RootResetReachesEveryRecord) {
    // The stored values all differ from the reset ones, so a Reset that skipped Common or Props
    // would be noticed.
    auto root = Decoded(R"({"Common":{"InstallVersion":"0.9","IsFirstSession":false},"Props":{"HammerCount":8}})");
    root->Reset();
    EXPECT_EQ(root->Common->InstallVersion, std::string(BLOCKPUZZLE_VERSION));
    EXPECT_TRUE(root->Common->IsFirstSession);
    EXPECT_EQ(root->Props->HammerCount, -1);
}

TEST(StoreScramble, IndexesUtf16CodeUnits) {
    // U+1F600 is the pair D83D DE00: with key "ab" the halves take 'a' and 'b', and the next character takes
    // the key's third unit.
    EXPECT_EQ(StoreFile::Scramble("A", "\x01"), "@");
    // D83D ^ 61 is D85C and DE00 ^ 62 is DE62. Both stay in their surrogate ranges, so they still
    // form a pair.
    EXPECT_EQ(StoreFile::Scramble("\xF0\x9F\x98\x80", "ab"), "\xF0\xA7\x89\xA2");  // U+27262
    EXPECT_EQ(StoreFile::Scramble("\xF0\x9F\x98\x80" "A", "ab"), "\xF0\xA7\x89\xA2 ");
    // Here the third unit is 'c', and 41 ^ 63 gives 22, the quote. With the two-unit key above the
    // index wraps to 'a', and 41 ^ 61 gives a space.
    EXPECT_EQ(StoreFile::Scramble("\xF0\x9F\x98\x80" "A", "abc"), "\xF0\xA7\x89\xA2\"");
    EXPECT_EQ(StoreFile::Scramble("\xC3\xA9", "a"), "\xC2\x88");  // U+00E9 ^ 0x61 = U+0088: stays two bytes
}

TEST(StoreScramble, RoundTripsAnyTextExactly) {
    const std::string key = "Tq7#mB2!vR9@xL4$kW8";
    const std::string json =
        R"({"Question":{"Feedback":"héllo 世界 😀𝄞 end","Sex":"\u0000"},"Props":{"HammerCount":3}})";
    auto scrambled = StoreFile::Scramble(json, key);
    ASSERT_TRUE(scrambled);
    EXPECT_NE(*scrambled, json);
    // This holds because the key is ASCII: the XOR touches just the low seven bits of a unit,
    // which cannot move it across the limits at 80 and 800 or out of its surrogate range.
    EXPECT_EQ(scrambled->size(), json.size()) << "every character keeps its UTF-8 length";
    EXPECT_TRUE(StoreFile::Scramble(*scrambled, "x")) << "the scrambled text is valid UTF-8";
    EXPECT_EQ(StoreFile::Scramble(*scrambled, key), json);
    EXPECT_EQ(StoreFile::Scramble(json, ""), json) << "no key: the text itself";
}

TEST(StoreScramble, RejectsTextThatIsNotUtf8) {
    // In order: a byte that never occurs in UTF-8, a cut-off sequence, an overlong slash, the lone
    // surrogate U+D800, U+110000 just past the last code point, and a stray continuation byte
    // after good text.
    for (const char* bad : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ok\x80"}) {
        EXPECT_FALSE(StoreFile::Scramble(bad, "k")) << bad;
    }
}

}  // namespace
