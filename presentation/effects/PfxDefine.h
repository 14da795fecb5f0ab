#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "presentation/effects/PfxType.h"

namespace Pfx {

// The template of each effect kind.
class PfxDefine {
public:
    // PfxType value → template path (42 kinds; None, Anim and Normal have none). Built on first use.
    static const std::map<int32_t, std::string>& PfxPath();
    // The template of a kind, or nullptr when it has none.
    static const std::string* GetPath(PfxType type);
};

}  // namespace Pfx
