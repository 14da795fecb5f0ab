#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/log/D.h"
#include "tests/fixtures/LogCapture.h"

namespace {

TEST(D, WritesNothingWhileDebugIsOff) {
    LogCapture log(false);
    D::Error("[Test] {0}", 5);
    EXPECT_TRUE(log.lines.empty());
}

TEST(D, FormatsArgumentsAndKeepsBracesWithoutThem) {
    LogCapture log;
    D::Error("[Test] {0} of {1}", 3, std::string("four"));
    D::Error("[Test] {0} stays");
    D::Error("[Test] {2} {x} {", 1);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].text, "[Test] 3 of four");
    EXPECT_EQ(log.lines[1].text, "[Test] {0} stays");
    EXPECT_EQ(log.lines[2].text, "[Test] {2} {x} {");
}

}  // namespace
