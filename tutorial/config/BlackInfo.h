#pragma once
#include <cstdint>
#include <string>

namespace Logic::Guide {

// One rectangular window of the dark mask: over the named screen position, Width x Height world units.
struct BlackInfo {
    std::string UIName;
    int32_t Width = 0;
    int32_t Height = 0;
};

}  // namespace Logic::Guide
