// Page arguments: values keep their kind; a missing index or another kind reads as none with one log line.
#include <gtest/gtest.h>

#include "framework/config/PropsType.h"
#include "screens/core/PageArgs.h"
#include "screens/core/UIType.h"
#include "tests/fixtures/LogCapture.h"

namespace {

// Builds argument lists from mixed values and reads them back through typed getters, checking the
// kind name, the value and the log. The first test covers matching reads, the second runs a table
// of mismatched reads with a new log capture for each row, and the third covers an empty callback
// and a copied list.
TEST(PageArgsTest, ValuesReadBackByKind) {
    int called = 0;
    const UI::PageArgs args(
        "text", 3, true, [&called] { ++called; }, UI::UIType::Help, UI::PageArgs::IdCounts{{1, 2}, {3, 4}});
    ASSERT_EQ(args.Count(), 6u);
    EXPECT_EQ(args.GetText(0), "text");
    EXPECT_EQ(args.GetInt(1), 3);
    EXPECT_EQ(args.GetFlag(2), true);
    // Calling the stored callback must reach the captured counter, which shows that the list holds
    // the callable passed in and not just its kind.
    args.GetCallback(3)();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(args.GetEnum<UI::UIType>(4), UI::UIType::Help);
    EXPECT_EQ(args.GetIdCounts(5)->size(), 2u);
    EXPECT_EQ(args.KindAt(3), "callback");
    // The six values fill places 0 to 5, so 9 lies past the end, and KindAt answers with a word
    // instead of failing.
    EXPECT_EQ(args.KindAt(9), "none");
}

TEST(PageArgsTest, AbsentOrOtherKindReadsAsNoneWithALine) {
    const UI::PageArgs args("text", 3, Config::PropsType::Hammer);
    struct Case {
        const char* what;
        std::function<bool()> readsNone;
        const char* line;
    };
    const Case cases[] = {
        {"index past the end", [&] { return !args.GetInt(7); }, "[PageArgs] no argument 7 (the list has 3)"},
        {"text read as int", [&] { return !args.GetInt(0); }, "[PageArgs] argument 0 is text, not int"},
        {"int read as flag", [&] { return !args.GetFlag(1); }, "[PageArgs] argument 1 is int, not flag"},
        {"int read as callback", [&] { return !args.GetCallback(1); }, "[PageArgs] argument 1 is int, not callback"},
        {"enum of another type", [&] { return !args.GetEnum<UI::UIType>(2); }, "a value of another enumeration"},
        {"enum read as int", [&] { return !args.GetInt(2); }, "[PageArgs] argument 2 is enum, not int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each row keeps the count of one line from including what earlier rows
        // logged.
        LogCapture log;
        EXPECT_TRUE(c.readsNone());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].text.find(c.line), std::string::npos) << log.lines[0].text;
    }
    // The same place gives its value once the right enumeration is asked for, so the failed reads
    // left the list unchanged.
    EXPECT_EQ(args.GetEnum<Config::PropsType>(2), Config::PropsType::Hammer);
}

TEST(PageArgsTest, AnEmptyCallbackStaysACallback) {
    const UI::PageArgs args(UI::PageArgs::Callback(), false);
    EXPECT_EQ(args.KindAt(0), "callback");
    EXPECT_EQ(args.KindAt(1), "flag");
    // An empty callback tests false just as a missing one does, so only KindAt can tell the two
    // apart.
    EXPECT_FALSE(args.GetCallback(0));
    const UI::PageArgs copy = args;
    EXPECT_EQ(copy.Count(), 2u) << "copying is not taken for a one-value list";
}

}  // namespace
