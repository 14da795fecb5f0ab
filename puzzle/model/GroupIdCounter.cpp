#include "puzzle/model/GroupIdCounter.h"

#include <limits>

namespace Data::Play {

int32_t GroupIdCounter::Next() {
    if (_next == std::numeric_limits<int32_t>::max()) _next = 0;
    return _next++;
}

}  // namespace Data::Play
