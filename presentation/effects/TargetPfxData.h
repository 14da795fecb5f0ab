#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/effects/PfxDataBase.h"

namespace Pfx {

// A target frame size in cells.
class TargetPfxData : public PfxDataBase {
public:
    int32_t Width = 0;
    int32_t Height = 0;
    void DataReset() override { Width = Height = 0; }
};

}  // namespace Pfx
