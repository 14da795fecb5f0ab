#pragma once
#include <cstdint>

#include "framework/message/MessageArgs.h"

namespace Resource {

// The board background (also the argument of the background-change message).
enum class BackgroundType : int32_t {
    Background1 = 0,
    Background2 = 1,
    Background3 = 2,
    Background4 = 3,
    Background5 = 4,
    Background6 = 5,
};

}  // namespace Resource

namespace Message {
// The play page shows another board background.
MESSAGE_ARGS(OnBackgroundChange, Resource::BackgroundType)
}  // namespace Message
