#pragma once
#include <cstdint>

namespace Data::Play {

// The one source of block group ids for the whole run. Every new block takes its GroupId here (the block
// generator's counter, the split of placed blocks, the model's own repairs), so ids never collide among
// live blocks. It is never reset during a run; the registry puts it back to 0 between tests.
class GroupIdCounter {
public:
    // The current value; the counter then advances. At the largest int it first starts again at 0.
    static int32_t Next();
    // The value the next call of Next hands out, before the wrap rule.
    static int32_t Peek() { return _next; }
    // Moves the counter (tests).
    static void Set(int32_t value) { _next = value; }

private:
    static inline int32_t _next = 0;
};

}  // namespace Data::Play
