/*
 * Packs a block into plain integers for a replay record, and reads single elements back out of
 * them. Mapping writes the digits from left to right and Digit counts back from the right, so a
 * reader must pass the same element count that was packed.
 */
#include "puzzle/model/BlockRecord.h"

#include "puzzle/model/BlockData.h"

namespace Data::Play {

void BlockRecord::Mapping(const BlockData* blockData) {
    if (!blockData) return;
    ShapeId = blockData->ShapeId;
    InitRotate = blockData->InitRotateNum;
    IsAlone = blockData->IsAlone ? 1 : 0;
    GenType = static_cast<int32_t>(blockData->GenType);
    // Packed in 64 bits; a block has at most nine elements, so the result fits.
    int64_t type = 0, colour = 0, item = 0;
    for (const ElementPtr& e : blockData->Elements) {
        // Each step shifts the earlier digits left: types 1, 2 and 3 give 1, 12, then 123.
        type = type * 10 + static_cast<int32_t>(e->Type) % 10;
        colour = colour * 10 + static_cast<int32_t>(e->Color) % 10;
        item = item * 10 + static_cast<int32_t>(e->LoadItem) % 10;
    }
    EType = static_cast<int32_t>(type);
    Colors = static_cast<int32_t>(colour);
    LoadItem = static_cast<int32_t>(item);
}

int32_t BlockRecord::Digit(int32_t packed, int32_t count, int32_t i) {
    if (packed < 0 || i < 0 || i >= count) return 0;
    int64_t value = packed;
    // For element 0 of 123 with count 3, two divisions leave 1. Colours 0 and 4 pack to 4, and
    // with count 2 element 0 reads as 0 again.
    for (int32_t k = 0; k < count - 1 - i; ++k) value /= 10;
    return static_cast<int32_t>(value % 10);
}

}  // namespace Data::Play
