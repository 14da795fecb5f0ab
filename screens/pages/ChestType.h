#pragma once
#include <cstdint>

namespace UI {

// Which chest the chest reward page opens.
enum class ChestType : int32_t { Level = 0, Star = 1, Common = 2 };

}  // namespace UI
