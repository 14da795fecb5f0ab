#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "presentation/board/ElementView.h"

namespace Data::Play {
class ElementData;
}

namespace Logic::Guide::Actions {

// The element views a board mask hid, each with the element it showed then. Restore shows again exactly those
// views that still exist and still show that element: a view freed or recycled for another element since (a
// clear, an elimination, a new game) is left as its new owner set it.
class HiddenViews {
public:
    // Hides the element's view when it is shown now, and remembers it.
    void Hide(Data::Play::ElementData* element);
    void Restore();
    size_t Count() const { return _hidden.size(); }

private:
    struct Hidden {
        Engine::Ref<Board::ElementView> view;
        std::weak_ptr<Data::Play::ElementData> element;
    };
    std::vector<Hidden> _hidden;
};

}  // namespace Logic::Guide::Actions
