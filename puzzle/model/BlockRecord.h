#pragma once
#include <cstdint>

namespace Data::Play {

class BlockData;

// One dealt block of a replay record. Element types, colours and load items are packed one decimal digit per
// element, first element most significant.
struct BlockRecord {
    int32_t ShapeId = 0;
    int32_t InitRotate = 0;
    int32_t EType = 0;
    int32_t Colors = 0;
    int32_t LoadItem = 0;
    int32_t IsAlone = 0;
    int32_t GenType = 0;

    // Fills the record from a block; nothing for no block.
    void Mapping(const BlockData* blockData);
    // Digit i (0 = first element) of a packed value of count digits; missing leading digits read as 0.
    static int32_t Digit(int32_t packed, int32_t count, int32_t i);
    bool operator==(const BlockRecord&) const = default;
};

}  // namespace Data::Play
