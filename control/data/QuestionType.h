#pragma once
#include <cstdint>

namespace Data::Question {

// Which one-question survey the returning-player page asks: a low-level player, a high-level player, or a
// player back on the day after installing.
enum class QuestionType : int32_t { Low = 0, High = 1, Return = 2 };

}  // namespace Data::Question
