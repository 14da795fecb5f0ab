#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/log/D.h"

namespace {

struct Captured {
    std::vector<std::string> lines;
    Captured() {
        Engine::Log::SetSink([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~Captured() {
        Engine::Log::SetSink(nullptr);
        D::IsDebug = false;
    }
};

TEST(D, WritesNothingWhileDebugIsOff) {
    Captured log;
    D::IsDebug = false;
    D::Error("[Test] {0}", 5);
    EXPECT_TRUE(log.lines.empty());
}

TEST(D, FormatsArgumentsAndKeepsBracesWithoutThem) {
    Captured log;
    D::IsDebug = true;
    D::Error("[Test] {0} of {1}", 3, std::string("four"));
    D::Error("[Test] {0} stays");
    D::Error("[Test] {2} {x} {", 1);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "[Test] 3 of four");
    EXPECT_EQ(log.lines[1], "[Test] {0} stays");
    EXPECT_EQ(log.lines[2], "[Test] {2} {x} {");
}

}  // namespace
