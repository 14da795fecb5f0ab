#pragma once
#include <cstdint>
#include <deque>

#include "puzzle/model/PlayEnums.h"

namespace Data::Play {

// What the generator needs to build one dealt block: its shape, one colour per element and its flags.
class BlockInfo {
public:
    bool IsSuccess = false;
    int32_t ShapeId = 0;
    // One colour per element, in element order.
    std::deque<ItemColor> Colors;
    bool IsAlone = false;
    bool IsBlank = false;

    void SetValue(bool isSuccess, int32_t shapeId, const std::deque<ItemColor>& colors, bool isAlone, bool isBlank) {
        IsSuccess = isSuccess;
        ShapeId = shapeId;
        Colors = colors;
        IsAlone = isAlone;
        IsBlank = isBlank;
    }
};

}  // namespace Data::Play
