#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/effects/PfxDataBase.h"

namespace Pfx {

// The points a score tip counts up to.
class ScoreTipPfxData : public PfxDataBase {
public:
    int32_t Score = 0;
    void DataReset() override { Score = 0; }
};

}  // namespace Pfx
