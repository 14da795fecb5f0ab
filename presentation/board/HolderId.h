#pragma once
#include <cstdint>

namespace Board {

// The grid view's child holders; each value is also the holder's local depth.
enum class HolderId : int32_t { PlayHint = 38, Effect = 39, Hint = 40, Element = 45, HighFill = 49, Tile = 50 };

}  // namespace Board
