/*
 * Checks parsing, ordering and printing of dotted version numbers with one to four fields. Parse
 * returns an empty optional for text it refuses, and the other tests dereference its result
 * directly, so the texts they use must be valid. The number of fields is part of the value
 * throughout: 1.3 and 1.3.0 are different versions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/util/Version.h"

namespace {
using Utils::Version;

TEST(VersionTest, ParsesOneToFourFieldsAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        std::optional<Version> expected;
    };
    // Leading zeros are accepted and dropped, but signs, spaces and letters are not. 2147483647 is
    // the largest 32-bit signed value, and one more is refused rather than wrapped.
    const Case cases[] = {
        {"1", Version(1)},
        {"1.3", Version(1, 3)},
        {"1.3.0", Version(1, 3, 0)},
        {"1.3.0.7", Version(1, 3, 0, 7)},
        {"01.003", Version(1, 3)},
        {"2147483647.0", Version(2147483647, 0)},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1.", std::nullopt},
        {".1", std::nullopt},
        {"1..3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"-1.3", std::nullopt},
        {"+1.3", std::nullopt},
        {" 1.3", std::nullopt},
        {"1.3 ", std::nullopt},
        {"1.3b", std::nullopt},
        {"v1.3", std::nullopt},
        {"1,3", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999.1", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Version::Parse(c.text), c.expected) << '"' << c.text << '"';
}

TEST(VersionTest, ComparesFieldByFieldWithAMissingFieldBelowZero) {
    // Fields compare as numbers, so 1.2.10 follows 1.2.2 and 1.10 follows 1.3.1, where comparing
    // text would reverse both. Just neighbours are compared, so a new entry must go in its sorted
    // place.
    const char* ascending[] = {"0.9", "1", "1.0", "1.2.2", "1.2.10", "1.3", "1.3.0", "1.3.0.0", "1.3.0.1", "1.3.1",
                               "1.10", "2", "2.0.0.0"};
    for (size_t i = 0; i + 1 < std::size(ascending); ++i) {
        const Version lower = *Version::Parse(ascending[i]);
        const Version higher = *Version::Parse(ascending[i + 1]);
        EXPECT_LT(lower, higher) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(higher, lower);
        EXPECT_NE(lower, higher);
    }
    EXPECT_EQ(*Version::Parse("1.03.0"), Version(1, 3, 0));
}

TEST(VersionTest, WritesThePresentFields) {
    // Missing fields are not filled with zeros: 1.3 must not come back as 1.3.0, which would
    // compare as higher.
    for (const char* text : {"1", "1.3", "1.3.0", "1.3.0.7"}) EXPECT_EQ(Version::Parse(text)->ToString(), text);
}

}  // namespace
