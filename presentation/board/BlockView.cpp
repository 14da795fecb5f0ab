#include "presentation/board/BlockView.h"

namespace Board {

ElementView* BlockView::GetElementView(::Data::Play::ElementData* element) const {
    ElementView* const* found = ElementDict.Find(element);
    return found ? *found : nullptr;
}

}  // namespace Board
