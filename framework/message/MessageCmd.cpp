/*
 * Builds the message name table from the shared list and checks at compile time that values match
 * positions.
 */
#include "framework/message/MessageCmd.h"

#include <array>
#include <cstddef>

namespace Message {

namespace {
#define MESSAGE_CMD_NAME(name, value) #name,
constexpr std::array<const char*, MessageCmdCount> Names = {MESSAGE_CMD_LIST(MESSAGE_CMD_NAME)};
#undef MESSAGE_CMD_NAME

// The list must stay dense: member i has value i.
constexpr bool IsDense() {
    // For values 0, 1, 3 the third check fails, as 2 is expected.
    int32_t expected = 0;
#define MESSAGE_CMD_CHECK(name, value) \
    if (static_cast<int32_t>(MessageCmd::name) != expected++) return false;
    MESSAGE_CMD_LIST(MESSAGE_CMD_CHECK)
#undef MESSAGE_CMD_CHECK
    return expected == MessageCmdCount;
}
static_assert(IsDense(), "MessageCmd values must run 0, 1, 2, ... without gaps");
}  // namespace

const char* MessageCmdName(MessageCmd cmd) {
    const auto value = static_cast<int32_t>(cmd);
    // Tested before indexing, since a cast value such as -1 would index far outside Names.
    if (value < 0 || value >= MessageCmdCount) return "";
    return Names[static_cast<size_t>(value)];
}

}  // namespace Message
