#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/effects/PfxDataBase.h"

namespace Pfx {

// The drag lesson mask: a rectangular and a round window and the block alpha in percent. Positions are
// hundredths of a world unit, the rectangle's size hundredths of a canvas unit, the round window's scales percent.
// A new one starts at 0 everywhere; a reused one starts with the lesson default alpha of 50.
class DragBlackPfxData : public PfxDataBase {
public:
    int32_t RectX = 0, RectY = 0, RectWidth = 0, RectHeight = 0;
    int32_t RoundX = 0, RoundY = 0, RoundWidthScale = 0, RoundHeightScale = 0;
    int32_t BlockAlpha = 0;
    void DataReset() override {
        RectX = RectY = RectWidth = RectHeight = 0;
        RoundX = RoundY = RoundWidthScale = RoundHeightScale = 0;
        BlockAlpha = 50;
    }
};

}  // namespace Pfx
