/*
 * Hands out group ids from one shared counter, which wraps before the increment, so the largest
 * int is never returned.
 */
#include "puzzle/model/GroupIdCounter.h"

#include <limits>

#include "framework/app/Registry.h"

namespace Data::Play {
namespace {
[[maybe_unused]] const bool kReset = App::Registry::AddReset("GroupIdCounter", [] { GroupIdCounter::Set(0); });
}

int32_t GroupIdCounter::Next() {
    if (_next == std::numeric_limits<int32_t>::max()) _next = 0;
    return _next++;
}

}  // namespace Data::Play
