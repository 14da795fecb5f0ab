/*
 * Feeds argument lists to CommandLine::Parse and compares the outcome with a table, then checks
 * the usage text. Each row states whether parsing succeeds. An accepted row is compared option by
 * option, while a refused row has to produce an error containing a given fragment. The rows cover
 * both ways of passing a value, as the next argument or after an equals sign, along with missing,
 * empty and malformed values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

using Engine::CommandLine;
using Engine::CommandLineOptions;

namespace {
// One table row, filled by position. Refused rows leave expected at its defaults and accepted rows
// leave errorPart empty, because the loop reads one or the other depending on ok.
struct Case {
    std::vector<std::string> args;
    bool ok;
    CommandLineOptions expected;  // checked when ok
    const char* errorPart;        // checked when not ok
};

// Starts from default options and applies one edit, so a row spells out just what its arguments
// change. The untouched fields are still compared, which catches an option that writes into the
// wrong field. The parameter is a plain function pointer, so the lambdas passed in cannot capture
// anything.
CommandLineOptions With(void (*edit)(CommandLineOptions&)) {
    CommandLineOptions o;
    edit(o);
    return o;
}
}  // namespace

TEST(CommandLine, Table) {
    const Case cases[] = {
        {{}, true, {}, ""},
        {{"--headless", "--frames", "120"}, true, With([](CommandLineOptions& o) {
             o.Headless = true;
             o.Frames = 120;
         }), ""},
        {{"--frames=0"}, true, With([](CommandLineOptions& o) { o.Frames = 0; }), ""},
        {{"--data-dir", "/tmp/d", "--content-dir=/tmp/c", "--log", "x.log"}, true, With([](CommandLineOptions& o) {
             o.DataDir = "/tmp/d";
             o.ContentDir = "/tmp/c";
             o.LogFile = "x.log";
         }), ""},
        {{"--help"}, true, With([](CommandLineOptions& o) { o.Help = true; }), ""},
        {{"--headless", "--frames", "3", "--screenshot", "out.png"}, true, With([](CommandLineOptions& o) {
             o.Headless = true;
             o.Frames = 3;
             o.Screenshot = "out.png";
         }), ""},
        {{"--screenshot=shots/last.png"}, true, With([](CommandLineOptions& o) { o.Screenshot = "shots/last.png"; }),
         ""},
        {{"--screenshot"}, false, {}, "--screenshot needs a file"},
        {{"--screenshot="}, false, {}, "--screenshot needs a file"},
        {{"--version"}, true, With([](CommandLineOptions& o) { o.Version = true; }), ""},
        {{"--input", "steps.txt", "--ui-dump=screen.json"}, true, With([](CommandLineOptions& o) {
             o.InputFile = "steps.txt";
             o.UiDump = "screen.json";
         }), ""},
        {{"--input"}, false, {}, "--input needs a file"},
        {{"--ui-dump="}, false, {}, "--ui-dump needs a file"},
        {{"--bogus"}, false, {}, "unknown option \"--bogus\""},
        {{"headless"}, false, {}, "unknown option"},
        {{"--frames"}, false, {}, "--frames needs"},
        {{"--frames", "-1"}, false, {}, "not \"-1\""},
        {{"--frames", "12x"}, false, {}, "not \"12x\""},
        {{"--frames", "99999999999999999999"}, false, {}, "--frames needs"},
        {{"--frames="}, false, {}, "--frames needs"},
        {{"--log"}, false, {}, "--log needs a file"},
        {{"--data-dir"}, false, {}, "--data-dir needs"},
        {{"--content-dir", ""}, false, {}, "--content-dir needs"},
        {{"--headless=yes"}, false, {}, "takes no value"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        // Names the arguments in any failure below, since the rows share the same assertion lines.
        SCOPED_TRACE(joined);
        CommandLine::Result r = CommandLine::Parse(c.args);
        // A wrong verdict ends the whole test, so later rows do not run. The field checks below
        // are non-fatal and report every differing option of a row.
        ASSERT_EQ(r.Ok, c.ok) << r.Error;
        if (c.ok) {
            EXPECT_EQ(r.Options.Headless, c.expected.Headless);
            EXPECT_EQ(r.Options.Frames, c.expected.Frames);
            EXPECT_EQ(r.Options.DataDir, c.expected.DataDir);
            EXPECT_EQ(r.Options.ContentDir, c.expected.ContentDir);
            EXPECT_EQ(r.Options.LogFile, c.expected.LogFile);
            EXPECT_EQ(r.Options.Screenshot, c.expected.Screenshot);
            EXPECT_EQ(r.Options.InputFile, c.expected.InputFile);
            EXPECT_EQ(r.Options.UiDump, c.expected.UiDump);
            EXPECT_EQ(r.Options.Help, c.expected.Help);
            EXPECT_EQ(r.Options.Version, c.expected.Version);
        } else {
            // A substring match, so a row pins just the telling part of the message, such as the
            // rejected value in not "12x".
            EXPECT_NE(r.Error.find(c.errorPart), std::string::npos) << r.Error;
        }
    }
}

TEST(CommandLine, UsageListsEveryOption) {
    const std::string usage = CommandLine::Usage();
    // The value names are part of the searched text, so "--frames N" fails if the usage shows the
    // bare option. The list is kept by hand: a new option needs an entry here.
    for (const char* option : {"--headless", "--frames N", "--data-dir DIR", "--content-dir DIR", "--log FILE",
                               "--screenshot FILE", "--input FILE", "--ui-dump FILE", "--version", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}
