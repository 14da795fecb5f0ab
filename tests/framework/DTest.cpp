/*
 * Checks what D::Error writes by capturing the log lines: nothing while debug is off, and
 * otherwise the message with its numbered placeholders filled in.
 */
#include <gtest/gtest.h>

#include <cstdint>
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
    // Index 2 has no argument, {x} is no number and the last brace is unclosed, so all three stay
    // as text.
    D::Error("[Test] {2} {x} {", 1);
    // Doubled braces become single ones when arguments are given, so {{{0}}} gives {7}.
    D::Error("[Test] {{0}} is {0}, {{{0}}}", 7);
    D::Error("[Test] {0} {1} {2} {3}", 0.1f, 1234567.0f, int8_t{-3}, true);
    D::Error("[Test] {{kept}}");
    ASSERT_EQ(log.lines.size(), 6u);
    EXPECT_EQ(log.lines[0].text, "[Test] 3 of four");
    EXPECT_EQ(log.lines[1].text, "[Test] {0} stays");
    EXPECT_EQ(log.lines[2].text, "[Test] {2} {x} {");
    EXPECT_EQ(log.lines[3].text, "[Test] {0} is 7, {7}");
    EXPECT_EQ(log.lines[4].text, "[Test] 0.1 1234567 -3 True");
    EXPECT_EQ(log.lines[5].text, "[Test] {{kept}}");  // no arguments: the message as it stands
}

}  // namespace
