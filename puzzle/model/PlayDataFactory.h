#pragma once
#include <cstdint>
#include <vector>

#include "puzzle/model/BlockData.h"
#include "puzzle/model/ElementData.h"

namespace Data::Play {

// Creates elements by kind and blocks over them.
class PlayDataFactory {
public:
    // A new element of the kind; color is used only for Color, count only for CountBlock. None (nullptr)
    // for None or any value outside the five kinds.
    static ElementPtr CreateElement(ElementType type, int32_t x, int32_t y, int32_t birthRound,
                                    ItemColor color = ItemColor::None, Data::Play::SubType subType = SubType::None,
                                    int32_t count = 0);
    // A block over the elements (the block takes them), rotatable when PlayDataDefine::IsBlockRotate is set.
    static BlockPtr CreateBlock(const std::vector<ElementPtr>& elems, int32_t groupId, bool isAlone, BirthType birth,
                                int32_t shapeId, GenType genType);
    // A one-element block.
    static BlockPtr CreateBlock(const ElementPtr& elem, int32_t groupId, BirthType birth);
};

}  // namespace Data::Play
