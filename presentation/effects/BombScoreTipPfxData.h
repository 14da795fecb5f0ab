#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/effects/PfxDataBase.h"

namespace Pfx {

// The bomb score counter: the score it catches up to from the last one shown.
class BombScoreTipPfxData : public PfxDataBase {
public:
    int32_t Score = 0;
    int32_t LastScore = 0;
    int32_t Num = 0;
    void DataReset() override { Score = LastScore = Num = 0; }
};

}  // namespace Pfx
