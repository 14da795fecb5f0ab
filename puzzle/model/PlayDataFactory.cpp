/*
 * Turns an element kind into the matching shared element object, and wraps elements in shared
 * block objects.
 */
#include "puzzle/model/PlayDataFactory.h"

#include <memory>

#include "puzzle/model/BlankData.h"
#include "puzzle/model/ColorData.h"
#include "puzzle/model/CountBlockData.h"
#include "puzzle/model/CrossBombData.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/SnagData.h"

namespace Data::Play {

// Arguments that a kind has no use for are dropped silently: a Blank created with a colour ignores
// it.
ElementPtr PlayDataFactory::CreateElement(ElementType type, int32_t x, int32_t y, int32_t birthRound,
                                          ItemColor color, Data::Play::SubType subType, int32_t count) {
    switch (type) {
        case ElementType::Color: return std::make_shared<ColorData>(x, y, color, subType, birthRound);
        case ElementType::Blank: return std::make_shared<BlankData>(x, y, subType, birthRound);
        case ElementType::Snag: return std::make_shared<SnagData>(x, y, subType, birthRound);
        case ElementType::CrossBomb: return std::make_shared<CrossBombData>(x, y, subType, birthRound);
        case ElementType::CountBlock: return std::make_shared<CountBlockData>(x, y, count, subType, birthRound);
        // Callers must be ready for a null element when the type comes from data.
        default: return nullptr;
    }
}

// The rotate setting is read when the block is made and handed over as a value.
BlockPtr PlayDataFactory::CreateBlock(const std::vector<ElementPtr>& elems, int32_t groupId, bool isAlone,
                                      BirthType birth, int32_t shapeId, GenType genType) {
    return std::make_shared<BlockData>(elems, groupId, isAlone, PlayDataDefine::IsBlockRotate, shapeId, birth, genType);
}

// Passes no shape id, generation type or rotate setting; BlockData's own constructor settles
// those.
BlockPtr PlayDataFactory::CreateBlock(const ElementPtr& elem, int32_t groupId, BirthType birth) {
    return std::make_shared<BlockData>(elem, groupId, birth);
}

}  // namespace Data::Play
