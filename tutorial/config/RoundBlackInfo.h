#pragma once
#include <string>

namespace Logic::Guide {

// One round window of the dark mask: over the named screen position, at Scale of the window's own size.
struct RoundBlackInfo {
    std::string UIName;
    float Scale = 1.0f;
};

}  // namespace Logic::Guide
