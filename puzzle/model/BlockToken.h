#pragma once
#include <cstdint>
#include <vector>

#include "framework/store/StoreJson.h"
#include "puzzle/model/ElementToken.h"
#include "puzzle/model/PlayEnums.h"

namespace Data::Play {

class BlockData;

// One saved block: its first element's cell and its live elements.
struct BlockToken {
    bool IsAlone = false;
    int32_t ShapeId = -1;
    int32_t FillX = 0;
    int32_t FillY = 0;
    WaitBlockType Type = WaitBlockType::None;
    int32_t RotateDir = 0;
    std::vector<ElementToken> Elems;
    Data::Play::BirthType BirthType = BirthType::None;

    void Mapping(const BlockData& block);
    // Back to a reset token; RotateDir is kept.
    void Reload();
    void ToJson(Store::Json& out) const;
    void FromJson(const Store::Json& in);
    bool operator==(const BlockToken&) const = default;
};

}  // namespace Data::Play
