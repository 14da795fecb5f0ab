/*
 * Runs the store command-line tool in-process and checks its exit code, its two output streams and
 * the files it leaves. Each test works in its own TempDataDir, writes input files there and passes
 * their paths as arguments through RunTool. Results are compared with StoreFile::Scramble under
 * the default key, so the tool and the library must agree on the format.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/Files.h"
#include "framework/store/StoreFile.h"
#include "framework/store/StoreKey.h"
#include "framework/store/StoreTool.h"
#include "tests/fixtures/TempDataDir.h"

namespace {
using Engine::Files;
using Store::StoreFile;
using Store::StoreKey;
using Store::StoreTool;

struct Result {
    int code;
    std::string out;
    std::string err;
};

// String streams stand in for the console and are kept apart, so a test can require that a failure
// prints nothing to the normal output.
Result RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = StoreTool::Run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(StoreTool, EncodeThenDecodeGivesTheJsonBack) {
    TempDataDir dir;
    const std::string json = R"({"Version":1,"Props":{"HammerCount":5},"Question":{"Feedback":"日本 😀"}})";
    Files::WriteAtomic(dir / "in.json", json);
    Result enc = RunTool({"encode", dir / "in.json", "-o", dir / "AStoreData"});
    ASSERT_EQ(enc.code, 0) << enc.err;
    auto copy = Files::Read(dir / "AStoreData");
    ASSERT_TRUE(copy);
    // Scrambling is an XOR and undoes itself, so applying it to the file gives the input back byte
    // for byte. The file gets no extra newline, unlike the decoded text printed below.
    EXPECT_EQ(StoreFile::Scramble(*copy, StoreKey::Default()), json);

    Result dec = RunTool({"decode", dir / "AStoreData"});
    ASSERT_EQ(dec.code, 0) << dec.err;
    EXPECT_EQ(dec.out, json + "\n");
    EXPECT_NE(RunTool({"decode", dir / "AStoreData", "--pretty"}).out.find("\n  \"Props\""), std::string::npos);

    ASSERT_EQ(RunTool({"encode", dir / "in.json", "-o", dir / "plain", "--plain"}).code, 0);
    EXPECT_EQ(Files::Read(dir / "plain"), json);
}

TEST(StoreTool, BadInputGivesOneLineAndExitTwo) {
    TempDataDir dir;
    Files::WriteAtomic(dir / "notjson", "{\n oops");
    Files::WriteAtomic(dir / "badtype", R"({"Props":{"HammerCount":"many"}})");
    Files::WriteAtomic(dir / "binary", "\xFF\xFE\x00");
    // Nested far deeper than any save: refused, not a crash.
    const std::string deep = "{\"Play\":{\"PlayToken\":" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    Files::WriteAtomic(dir / "deep.json", deep);
    Files::WriteAtomic(dir / "deepcopy", *StoreFile::Scramble(deep, StoreKey::Default()));
    // /dev/zero never reaches an end, so reading until end of file would not return. The last case
    // passes a directory where a file is expected.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"decode"},
        {"frobnicate", "x"},
        {"encode", dir / "notjson"},
        {"decode", dir / "missing"},
        {"decode", dir / "binary"},
        {"decode", dir / "notjson", "--plain"},
        {"decode", dir / "badtype"},  // scrambled with the key, plain JSON is not JSON any more
        {"encode", dir / "notjson", "-o", dir / "out"},
        {"encode", dir / "badtype", "-o", dir / "out"},
        {"encode", dir / "missing", "-o", dir / "out"},
        {"encode", dir / "deep.json", "-o", dir / "out"},
        {"decode", dir / "deepcopy"},
        {"decode", dir / "deepcopy", "--pretty"},
        {"decode", "/dev/zero"},
        {"decode", dir.Path()},
    };
    for (const auto& args : cases) {
        Result r = RunTool(args);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(r.code, 2) << joined;
        EXPECT_EQ(r.out, "") << joined;
        // Must come before the newline check: for an empty string find gives npos and size() - 1
        // wraps round to the same value, so that check would pass.
        ASSERT_FALSE(r.err.empty()) << joined;
        // The first newline has to be the last character, which means exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << joined << ": " << r.err;
    }
    // The failing encode cases that name an output all share this path, so one check shows that
    // none of them left a file.
    EXPECT_FALSE(Files::Exists(dir / "out"));
}

}  // namespace
