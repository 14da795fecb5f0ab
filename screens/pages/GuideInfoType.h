#pragma once
#include <cstdint>

namespace UI {

// Which explanation the guide-info page gives: after the drag tutorial, the first game's no-elimination hint,
// or the high-fill (spikes) warning.
enum class GuideInfoType : int32_t { Guide = 0, NoElim = 1, NoDownLine = 2 };

}  // namespace UI
