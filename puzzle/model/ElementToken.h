#pragma once
#include <cstdint>

#include "framework/store/StoreJson.h"
#include "puzzle/model/CellPos.h"
#include "puzzle/model/PlayEnums.h"

namespace Data::Play {

class ElementData;

// One saved element of a saved block; its position is relative to the block's first element.
struct ElementToken {
    ElementType ElemType = ElementType::None;
    int32_t PosX = 0;
    int32_t PosY = 0;
    Data::Play::SubType SubType = SubType::None;
    ItemColor Color = ItemColor::None;
    int32_t Round = 0;
    bool HasStar = false;
    LoadItemType LoadItem = LoadItemType::None;
    bool IsLightningFlag = false;
    int32_t BirthRound = 0;
    bool IsMatch = true;

    void Mapping(const ElementData& elem, const CellPos& startPos);
    void Reload() { *this = ElementToken{}; }
    void ToJson(Store::Json& out) const;
    // Throws Store::StoreJson::Error on a value of the wrong type.
    void FromJson(const Store::Json& in);
    bool operator==(const ElementToken&) const = default;
};

}  // namespace Data::Play
