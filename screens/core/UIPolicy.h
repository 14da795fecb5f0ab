#pragma once
#include <cstdint>

namespace UI {

// How a page opens: None takes the page's registered policy, Default opens at once in its layer, Queue waits in
// the page queue (one queued page is shown at a time).
enum class UIPolicy : int32_t {
    None = 0,
    Default = 1,
    Queue = 2,
};

}  // namespace UI
