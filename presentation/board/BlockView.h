#pragma once
#include <vector>

#include "framework/util/BaseBehaviour.h"
#include "puzzle/model/OrderedMap.h"

namespace Data::Play {
class BlockData;
class ElementData;
}  // namespace Data::Play

namespace Board {

class ElementView;

// The view of a waiting block: its model and one element view per element. The grid view reads it for the
// landing preview, the play hint and the cell under a dragged block.
class BlockView : public Utils::BaseBehaviour {
public:
    // The block shown (null while pooled).
    ::Data::Play::BlockData* Data = nullptr;
    // Each element's view.
    ::Data::Play::OrderedMap<::Data::Play::ElementData*, ElementView*> ElementDict;
    // The element views in the block's element order; the first marks the block's first element.
    std::vector<ElementView*> ElementViews;

    // The view of one element of the block, or null.
    ElementView* GetElementView(::Data::Play::ElementData* element) const;
};

}  // namespace Board
