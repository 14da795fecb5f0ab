#pragma once
#include <cstdint>

namespace UI::Core {

// The slide direction of a page's in- and out-animation.
enum class PopupType : int32_t {
    None = 0,
    Up = 1,
    Down = 2,
};

}  // namespace UI::Core
