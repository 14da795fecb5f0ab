#pragma once
#include <cstdint>

namespace Data::Guide {

// What a drag lesson's check hears from the game: the awaited block was clicked, a drag started, a block was
// dropped on the lesson's cell, or dropped elsewhere.
enum class DragGuideOperate : int32_t { Click = 0, Drag = 1, FillSuccess = 2, FillFail = 3 };

}  // namespace Data::Guide
