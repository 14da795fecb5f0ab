/*
 * Runs Check and CheckWarn against a captured log, pinning the returned condition, the silence on
 * success, and the joined text and level on failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Check.h"
#include "tests/fixtures/LogCapture.h"

namespace {

TEST(Check, PassesQuietlyOrLogsOneJoinedLineAtItsLevel) {
    LogCapture log;
    const std::string what = "Move";
    EXPECT_TRUE(Engine::Check(true, "[Tweens] ", what, ": no target"));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(Engine::Check(false, "[Tweens] ", what, ": no target"));
    EXPECT_FALSE(Engine::CheckWarn(false, "[Pool] empty; a new one is made"));
    // Fatal on a mismatch, since the indexing below needs both lines.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.lines[0].text, "[Tweens] Move: no target");
    EXPECT_EQ(log.lines[1].level, Engine::LogLevel::Warning);
}

}  // namespace
